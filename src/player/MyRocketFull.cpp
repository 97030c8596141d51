/*
 * Launches a rocket, steers it towards the nearest enemy and sets off its blast at the first
 * contact. OnEnable clears the lock and starts the lifetime routine; Update then either looks for
 * a target or turns towards the one it has and resets the velocity along the new heading. target
 * and lockedTarget change together, and a lock whose target has gone is dropped before the target
 * is used.
 */
#include "player/MyRocketFull.h"

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MyRocketFull);

void MyRocketFull::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, radiusCheckEnemy);
    GUNLINE_FIELD(f, TimeLife);
    GUNLINE_FIELD(f, launchFactor);
    GUNLINE_FIELD(f, homingFactor);
    GUNLINE_FIELD(f, turnRate);
    GUNLINE_FIELD(f, blastRadius);
    GUNLINE_FIELD(f, target);
    GUNLINE_FIELD(f, lockedTarget);
}

void MyRocketFull::Awake() {
    rigidBody = object().getComponent<RigidBody>();
    boxCollider = object().getComponent<BoxCollider>();
    mTransform = &transform();
}

void MyRocketFull::OnEnable() {
    // A reused rocket may still hold the enemy of its last flight, so the lock is cleared before
    // steering starts.
    lockedTarget = false;
    target = nullptr;
    // The launch is along the world's x axis whatever the muzzle's turn; homing then steers
    // by the rocket's own heading.
    Vec2 dir{1, 0};
    if (heroshot::facesLeft()) {
        // This adds to the rotation already there, so whoever launches the rocket has to set the
        // rotation before activating it; otherwise half-turns would pile up from flight to flight.
        transform().setRotationZ(transform().rotationZ() + 180);
        dir = -dir;
    }
    if (rigidBody) rigidBody->setVelocity(dir * (launchFactor * gameClock().deltaTime()));
    DestroyBullet(TimeLife);
}

void MyRocketFull::DestroyBullet(float waitTime) {
    startRoutine(DeactivateAfter(waitTime));
}

Routine MyRocketFull::DeactivateAfter(float waitTime) {
    co_await wait(waitTime);
    object().setActive(false);
}

float MyRocketFull::getAngle360Atan2(float y, float x) {
    float a = std::atan2(y, x) * kRadToDeg;
    if (a < 0) a += 360;
    // Adding 360 to a tiny negative angle can round to exactly 360 in float, which is folded back
    // to 0 here.
    return a >= 360 ? a - 360 : a;
}

void MyRocketFull::findTarget() {
    Vec2 here = transform().position().xy();
    SceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    // A rocket looks every frame until it locks on: the list is kept between looks.
    static std::vector<SceneObject*> enemies;
    // The list is shared by all rockets, so its contents count only within this call.
    engine().findAllWithTag(tag::Enemy, enemies);
    for (SceneObject* enemy : enemies) {
        if (!enemy->activeInHierarchy()) continue;
        float d = Vec2::distance(here, enemy->transform().position().xy());
        // The comparison is strict, so of two enemies at the same distance the first in the list
        // wins.
        if (d < radiusCheckEnemy && d < bestDistance) {
            best = enemy;
            bestDistance = d;
        }
    }
    if (best) {
        target = &best->transform();
        lockedTarget = true;
    }
}

void MyRocketFull::Update() {
    if (lockedTarget && (!target || !target->object().activeInHierarchy())) {
        lockedTarget = false;
        target = nullptr;
    }
    if (!lockedTarget) {
        findTarget();
        // While it has no lock, the rocket keeps its launch velocity; steering starts on the frame
        // after a target is found.
        return;
    }
    float dt = gameClock().deltaTime();
    Vec2 toTarget = target->position().xy() - transform().position().xy();
    float a = getAngle360Atan2(toTarget.y, toTarget.x);
    Vec2 r = transform().right();
    float b = getAngle360Atan2(r.y, r.x);
    // Only this side is wrapped: beyond −180 the rocket turns the long way.
    if (a - b > 180) b += 360;
    // Heading 10 with the target at 350: the difference of 340 is over 180, so b becomes 370 and
    // the turn is -20. At 1/60 s and turnRate 5 a twelfth of that is applied, about -1.7 degrees.
    transform().setRotationZ(transform().rotationZ() + (a - b) * dt * turnRate);
    if (rigidBody) rigidBody->setVelocity(transform().right() * (homingFactor * dt));
}

void MyRocketFull::OnTriggerEnter(Collider&) {
    // Further contacts after the rocket is switched off must not set off a second blast.
    if (!object().activeInHierarchy()) return;
    Physics::overlapCircleAll(transform().position().xy(), blastRadius, Physics::kDefaultMask,
                              blastHits_);
    for (Collider* c : blastHits_)
        if (c && &c->object() != &object()) heroshot::sendPlayerDamage(c->object());
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    heroshot::showPooledEffect("EffBulletColEnemy4", transform().position());
    object().setActive(false);
}

}  // namespace gunline
