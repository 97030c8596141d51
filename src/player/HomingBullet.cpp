/*
 * Flies in two phases: thrust along its heading, then pursuit once a trigger contact has supplied
 * a target. Start limits its life, OnTriggerEnter picks the target and FixedUpdate does the
 * steering. If the target disappears, the thrust phase takes over again from the current velocity
 * and rotation.
 */
#include "player/HomingBullet.h"

#include <algorithm>
#include <cmath>

#include "data/DataGameGlobal.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(HomingBullet);

void HomingBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Acceleration);
    GUNLINE_FIELD(f, MaxSpeed);
    GUNLINE_FIELD(f, RotatingSpeed);
    GUNLINE_FIELD(f, TimeLife);
    GUNLINE_FIELD(f, target);
}

void HomingBullet::Start() {
    engine().destroy(object(), TimeLife);
}

void HomingBullet::FixedUpdate() {
    auto* body = object().getComponent<RigidBody>();
    if (!body) return;
    float dt = gameClock().fixedDeltaTime();
    // The limit only gates the thrust, so the last push may carry the speed slightly past
    // MaxSpeed.
    if (body->velocity().length() <= MaxSpeed) {
        bool left = DataGameGlobal::IsRedirectBullet;
        transform().setLocalScale({left ? -3.0f : 3.0f, 3, 1});
        // Facing left is a mirrored scale rather than a turn, so the push along the right axis has
        // to be negated.
        float a = left ? -Acceleration : Acceleration;
        body->setVelocity(body->velocity() + transform().right() * a * dt);
    }
    if (target) {
        Vec2 to = target->position().xy() - transform().position().xy();
        float want = std::atan2(to.y, to.x) * kRadToDeg;
        float now = transform().rotationZ();
        // Turns by a share of the remaining angle: RotatingSpeed 5 and a 0.02 s step give 0.1, so
        // 90 degrees off closes by 9. The clamp keeps a long step from turning past the target.
        transform().setRotationZ(now + wrapAngle(want - now) *
                                           std::clamp(RotatingSpeed * dt, 0.0f, 1.0f));
        Acceleration = 5;
        // Replaces the velocity, thrust included, with 10 units/s straight at the target; the
        // gradual turn above doesn't curve the path.
        body->setVelocity(to.normalized() * 2 * 5);
    }
}

void HomingBullet::OnTriggerEnter(Collider& other) {
    // Each enemy entered later replaces the target, so the latest one is pursued.
    if (other.object().compareTag(tag::Enemy)) target = &other.object().transform();
}

}  // namespace gunline
