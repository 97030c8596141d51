#pragma once
// EffectShotGun: the energy launcher's muzzle flash; stays on the hero's muzzle for its life.

#include "platform/core/Component.h"

namespace gunline {

class EffectShotGun : public Behaviour {
    GUNLINE_COMPONENT(EffectShotGun)
  public:
    void Update() override;
};

}  // namespace gunline
