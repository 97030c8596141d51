#include "objects/LevelLinks.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gunline {

std::optional<Vec3> LevelLinks::HeroPosition() {
    if (heroPosition) return heroPosition();
    Engine* e = Engine::current();
    if (!e) return std::nullopt;
    SceneObject* hero = e->findWithTag("Player");
    if (!hero) return std::nullopt;
    return hero->transform().position();
}

void LevelLinks::Clear() {
    heroDamage = {};
    heroPosition = {};
    heroAddCoin = {};
    heroCoinFlash = {};
    shakeCamera = {};
    coinTarget = {};
    showBalance = {};
    playEffect = {};
    showPooledEffect = {};
    coinMissed = {};
    crystalExplode = {};
    bulletDamage = {};
    weakPointBossTakeDame = {};
}

}  // namespace gunline
