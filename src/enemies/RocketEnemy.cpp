/*
 * Steers a physics-driven rocket at the hero and makes sure that it explodes once. setDirection
 * and Launch give the first velocity and start the lifetime countdown; Update then waits for a
 * living hero before it applies forces. Reaching the aim point, a touch, a damage message and the
 * countdown all end in expolsionRocket, where exploded_ lets only the first through.
 */
#include "enemies/RocketEnemy.h"

#include <cmath>

#include "enemies/EnemyRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(RocketEnemy);

void RocketEnemy::describe(FieldVisitor& f) {
    MyRocketFull::describe(f);
    GUNLINE_FIELD(f, launchFactor);
    GUNLINE_FIELD(f, thrust);
    GUNLINE_FIELD(f, pull);
    GUNLINE_FIELD(f, maxSpeed);
    GUNLINE_FIELD(f, reachRadius);
    GUNLINE_FIELD(f, aimLift);
    GUNLINE_FIELD(f, faceVelocity);
    GUNLINE_FIELD(f, boss);
    GUNLINE_FIELD(f, blastSound);
}

void RocketEnemy::Start() {
    lockedTarget = false;
}

void RocketEnemy::setDirection(bool isLeft, Behaviour* shooter) {
    boss = shooter ? &shooter->object() : nullptr;
    transform().setRotationZ(isLeft ? 0.0f : 180.0f);
    Launch({isLeft ? 1.0f : -1.0f, 0});
}

void RocketEnemy::Launch(Vec2 dir) {
    // Speed depends on the frame time at launch: 130 × 1/60 s gives about 2.2 units/s.
    if (rigidBody) rigidBody->setVelocity(dir * (launchFactor * gameClock().deltaTime()));
    DestroyBullet(TimeLife);
}

void RocketEnemy::Update() {
    if (exploded_) return;
    Hero* hero = Hero::Find();
    SceneObject* body = hero ? hero->heroObject() : nullptr;
    // Losing the hero's object drops the lock, so homing must be acquired again; until then no
    // force is added here.
    if (!body) {
        lockedTarget = false;
        return;
    }
    if (!lockedTarget) {
        // Homing starts on the frame after the hero is first seen alive.
        lockedTarget = !hero->isDead();
        return;
    }
    Vec2 here = transform().position().xy();
    Vec2 v = body->transform().position().xy() + Vec2{0, aimLift} - here;
    // Returning here also keeps v at least reachRadius long, so the normalizing below has a real
    // direction to work with.
    if (v.length() < reachRadius) {
        expolsionRocket();
        EnemyRules::KillHero();
        return;
    }
    if (!rigidBody) return;
    float dt = gameClock().deltaTime();
    // At 60 frames per second this adds 5 along the nose and about 6.7 toward the aim point, so
    // the rocket curves round instead of turning on the spot.
    rigidBody->addForce((transform().right() * thrust + v.normalized() * pull) * dt);
    Vec2 velocity = rigidBody->velocity();
    if (velocity.length() > maxSpeed) {
        velocity = velocity.normalized() * maxSpeed;
        rigidBody->setVelocity(velocity);
    }
    // A zero velocity has no direction, so the rocket then keeps its last rotation. Otherwise a
    // velocity of (0, 5) turns it to 90°.
    if (faceVelocity && velocity.length() > 0)
        transform().setRotationZ(std::atan2(velocity.y, velocity.x) * kRadToDeg);
}

void RocketEnemy::OnTriggerEnter(Collider& other) {
    if (exploded_) return;
    bool isHero = other.object().compareTag(tag::Player);
    // Sight zones, checkpoints and the like are volumes, not things to fly into.
    if (other.isTrigger() && !isHero) return;
    expolsionRocket();
    if (isHero) EnemyRules::KillHero();
}

void RocketEnemy::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) expolsionRocket();
}

void RocketEnemy::DestroyBullet(float waitTime) {
    startRoutine(ExplodeAfter(waitTime));
}

Routine RocketEnemy::ExplodeAfter(float waitTime) {
    // The countdown is not cancelled by an earlier explosion; the guard in expolsionRocket makes a
    // late wake-up do nothing.
    co_await wait(waitTime);
    expolsionRocket();
}

void RocketEnemy::expolsionRocket() {
    if (exploded_ || object().destroyPending()) return;
    exploded_ = true;
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    EnemyRules::ShowPooledEffect(kBlastEffect, transform().position());
    SoundController::PlayEfx(blastSound);
    engine().destroy(object());
}

}  // namespace gunline
