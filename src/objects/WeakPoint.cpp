#include "objects/WeakPoint.h"

#include "objects/LevelLinks.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(WeakPoint);

namespace {
// The hero's weapon damage of the moment, as every other target takes it: a bullet's own
// damage field is empty until a straight bullet has been fired.
void hitBoss() {
    if (!LevelLinks::weakPointBossTakeDame) return;
    LevelLinks::weakPointBossTakeDame(static_cast<float>(Hero::Damage()));
}

}  // namespace

void WeakPoint::OnCollisionEnter(const Collision& c) {
    if (c.object && heroshot::isProjectile(*c.object)) hitBoss();
}

// The weak point's circle collider may be a trigger; a bullet entering it hits the same.
void WeakPoint::OnTriggerEnter(Collider& other) {
    if (heroshot::isProjectile(other.object())) hitBoss();
}

}  // namespace gunline
