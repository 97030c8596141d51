#include "objects/WeakPoint.h"

#include "objects/LevelLinks.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(WeakPoint);

namespace {
// The hero's weapon damage of the moment, as every other target takes it: a bullet's own
// damage field is empty until a straight bullet has been fired.
void hitBoss() {
    if (!LevelLinks::weakPointBossTakeDame) return;
    LevelLinks::weakPointBossTakeDame(static_cast<float>(Hero::Damage()));
}

// A hero projectile: tagged "Bullet", or on the hero's projectile layer (the pooled shots carry
// their pool's tag, "BulletMachine", "Rocket", …, so the tag alone would miss every weapon).
bool heroProjectile(const SceneObject& o) {
    return o.compareTag(tag::Bullet) || o.layer() == layer::Bullet;
}

}  // namespace

void WeakPoint::OnCollisionEnter(const Collision& c) {
    if (c.object && heroProjectile(*c.object)) hitBoss();
}

// The weak point's circle collider may be a trigger; a bullet entering it hits the same.
void WeakPoint::OnTriggerEnter(Collider& other) {
    if (heroProjectile(other.object())) hitBoss();
}

}  // namespace gunline
