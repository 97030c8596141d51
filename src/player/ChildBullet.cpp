/*
 * Ends a fragment by distance or by touch, with the same area damage, effect and switch-off either
 * way. Launch stores the start point that Update measures from, so it has to run before the first
 * distance check of each flight.
 */
#include "player/ChildBullet.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ChildBullet);

void ChildBullet::describe(FieldVisitor& f) {
    RadiateBullet::describe(f);
    f.field("pos0_x", pos0[0]);
    f.field("pos0_y", pos0[1]);
}

void ChildBullet::Launch() {
    Vec3 p = transform().position();
    pos0[0] = p.x;
    pos0[1] = p.y;
}

void ChildBullet::Update() {
    if (Vec2::distance(transform().position().xy(), {pos0[0], pos0[1]}) > distance) OnOutOfRange();
}

void ChildBullet::OnOutOfRange() {
    takeDamageEnemy();
    heroshot::showPooledEffect("EffBulletColEnemy5", transform().position());
    // Switched off rather than destroyed, so the pool can hand it out again.
    object().setActive(false);
}

void ChildBullet::OnHit() {
    heroshot::showPooledEffect("EffBulletColEnemy5", transform().position());
    takeDamageEnemy();
    object().setActive(false);
}

}  // namespace gunline
