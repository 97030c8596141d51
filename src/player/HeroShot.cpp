#include "player/HeroShot.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "play/ObjectPooler.h"
#include "player/PlayerController.h"

namespace gunline::heroshot {

bool facesLeft() {
    PlayerController* hero = PlayerController::Instance;
    return hero && hero->transform().localScale().x < 0;
}

Vec3 firePointPosition() {
    PlayerController* hero = PlayerController::Instance;
    if (!hero) return {};
    if (Transform* muzzle = hero->firePoint.get()) return muzzle->position();
    return hero->transform().position();
}

void showPooledEffect(std::string_view tag, Vec3 position) {
    if (!ObjectPooler::SharedInstance) return;
    SceneObject* effect = ObjectPooler::SharedInstance->GetPooledObject(tag);
    if (!effect) return;
    effect->transform().setPosition(position);
    effect->transform().setRotationZ(0);
    effect->setActive(true);
}

void sendPlayerDamage(SceneObject& target) {
    // The target traces its own "hit", with what it has left.
    target.sendMessage("playerDamage");
}

void mirrorArt(SceneObject& projectile, bool left) {
    if (projectile.children().empty()) return;
    Transform& art = projectile.children().front()->transform();
    Vec3 s = art.localScale();
    s.x = std::fabs(s.x) * (left ? -1.0f : 1.0f);
    art.setLocalScale(s);
}

}  // namespace gunline::heroshot
