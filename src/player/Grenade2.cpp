/*
 * Drives a fragment at a constant velocity for a limited life. Start schedules the removal, delays
 * the collider and fixes the left or right direction; FixedUpdate then keeps applying the
 * velocity. Instance follows the fragment started last.
 */
#include "player/Grenade2.h"

#include "data/DataGameGlobal.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Grenade2);

void Grenade2::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, Angle);
    GUNLINE_FIELD(f, BulletRange);
    GUNLINE_FIELD(f, BulletDame);
    GUNLINE_FIELD(f, life);
    GUNLINE_FIELD(f, colliderDelay);
}

void Grenade2::Start() {
    Instance = this;
    engine().destroy(object(), life);
    if (auto* circle = object().getComponent<CircleCollider>()) {
        circle->setEnabled(false);
        // The delayed call holds a Ref and tests it, since the collider may be gone by then.
        Ref<CircleCollider> c = circle;
        invoke(
            [c] {
                if (c) c->setEnabled(true);
            },
            colliderDelay);
    }
    // Flipped once, so a later turn of the shooter doesn't bend the flight.
    if (DataGameGlobal::IsRedirectBullet) Speed = -Speed;
}

void Grenade2::FixedUpdate() {
    // Rewritten each physics step, so other pushes don't last and a change of SpeedBullet reaches
    // fragments in flight. Speed 1 flipped to -1, Angle 0.5 and SpeedBullet 8 give (-8, 4).
    if (auto* body = object().getComponent<RigidBody>())
        body->setVelocity(Vec2{Speed, Angle} * DataGameGlobal::SpeedBullet);
}

void Grenade2::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace gunline
