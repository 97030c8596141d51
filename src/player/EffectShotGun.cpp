/*
 * Moves its object to the hero's fire point each frame, or to the origin with no hero.
 */
#include "player/EffectShotGun.h"

#include "platform/core/SceneObject.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(EffectShotGun);

void EffectShotGun::Update() {
    transform().setPosition(heroshot::firePointPosition());
}

}  // namespace gunline
