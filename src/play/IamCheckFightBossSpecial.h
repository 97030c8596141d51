#pragma once
// IamCheckFightBossSpecial: an arena entry that places the camera in y by its own height
// instead of by the ground under the boss (arenas whose floor the rays would miss).

#include "play/IamCheckFightBoss.h"

namespace gunline {

class IamCheckFightBossSpecial : public IamCheckFightBoss {
    GUNLINE_COMPONENT(IamCheckFightBossSpecial)
public:
    void moveCamY() override;
};

}  // namespace gunline
