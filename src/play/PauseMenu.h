#pragma once
// PauseMenu: what the level's pause popup adds to GameController's resume and home: restart
// the level (through the loading doors, the same level and difficulty again). The popup's
// settings button opens the settings screen over it.

#include "platform/core/Component.h"

namespace gunline {

class PauseMenu : public Behaviour {
    GUNLINE_COMPONENT(PauseMenu)
  public:
    void describe(FieldVisitor& f) override;
    void OnMessage(const Message& m) override;

    void OnClickRestartLevel();
};

}  // namespace gunline
