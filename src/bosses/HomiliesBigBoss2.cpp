/*
 * Steers a rigid body by setting its spin and velocity outright in each physics step. The hero is
 * looked up once, in Start; without one, no spin is set.
 */
#include "bosses/HomiliesBigBoss2.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(HomiliesBigBoss2);

void HomiliesBigBoss2::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, speed);
    GUNLINE_FIELD(f, rotateSpeed);
    GUNLINE_FIELD(f, target);
}

void HomiliesBigBoss2::Start() {
    rb = object().getComponent<RigidBody>();
    SceneObject* hero = Hero::Object();
    target = hero ? &hero->transform() : nullptr;
}

void HomiliesBigBoss2::FixedUpdate() {
    if (!rb) return;
    const Vec2 up = transform().up();
    if (target) {
        Vec2 d = (target->position().xy() - rb->position()).normalized();
        // The cross product is the sine of the angle between heading and target. With up (0, 1)
        // and the hero due right it is 1, giving -rotateSpeed, a clockwise turn; dead ahead it is
        // 0.
        rb->setAngularVelocity(-(d.x * up.y - d.y * up.x) * rotateSpeed);
    }
    rb->setVelocity(up * speed);
}

}  // namespace gunline
