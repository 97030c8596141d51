/*
 * Answers shared questions about the hero and its projectiles, and carries out their common
 * endings: effect, damage message and removal. It holds no state, reading the current hero and
 * object pool at each call. Both may be absent, and the functions then fall back to a default or
 * do nothing.
 */
#include "player/HeroShot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "play/Hero.h"
#include "play/ObjectPooler.h"
#include "play/TagsAndLayers.h"

namespace gunline::heroshot {

bool isProjectile(const SceneObject& o) {
    return o.compareTag(tag::Bullet) || o.layer() == layer::Bullet;
}

bool isPooled(const SceneObject& o) {
    // Compares addresses across the whole pool, so the cost grows with the pool's size and a
    // matching tag alone doesn't count.
    const ObjectPooler* pool = ObjectPooler::SharedInstance;
    return pool && std::any_of(pool->pooledObjects.begin(), pool->pooledObjects.end(),
                               [&](const Ref<SceneObject>& p) { return p.get() == &o; });
}

void stop(SceneObject& shot) {
    if (isPooled(shot))
        shot.setActive(false);
    else if (!shot.destroyPending())
        engine().destroy(shot);
}

bool facesLeft() {
    SceneObject* hero = Hero::Object();
    return hero && hero->transform().localScale().x < 0;
}

Vec3 firePointPosition() {
    Hero* hero = Hero::Find();
    SceneObject* body = hero ? hero->heroObject() : nullptr;
    if (!body) return {};
    // Falls back from the muzzle to the hero's body, and to the origin when there is no body.
    if (Transform* muzzle = hero->muzzle()) return muzzle->position();
    return body->transform().position();
}

void showPooledEffect(std::string_view tag, Vec3 position) {
    if (!ObjectPooler::SharedInstance) return;
    SceneObject* effect = ObjectPooler::SharedInstance->GetPooledObject(tag);
    if (!effect) return;
    // Placed and turned upright before it is switched on, so it never shows at the spot or angle
    // of its previous use.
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
    // Taking the absolute value first makes repeated calls harmless to a reused shot: -2 becomes 2
    // facing right and stays -2 facing left.
    s.x = std::fabs(s.x) * (left ? -1.0f : 1.0f);
    art.setLocalScale(s);
}

}  // namespace gunline::heroshot
