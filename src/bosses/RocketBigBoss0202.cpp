#include "bosses/RocketBigBoss0202.h"

#include <cmath>

#include "enemies/EnemyRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(RocketBigBoss0202);

void RocketBigBoss0202::Start() {
    lockedTarget = false;
    transform().setRotationZ(90);
    if (rigidBody) rigidBody->setVelocity({0, kLaunchFactor * gameClock().deltaTime()});
    DestroyBullet(TimeLife);
}

void RocketBigBoss0202::Update() {
    Hero* hero = Hero::Find();
    SceneObject* body = hero ? hero->heroObject() : nullptr;
    if (!lockedTarget) {
        if (body && !hero->isDead()) lockedTarget = true;
        return;
    }
    if (!body) {
        lockedTarget = false;
        return;
    }
    const Vec2 aim = body->transform().position().xy() + Vec2{0, kAimLift};
    const Vec2 d = aim - transform().position().xy();
    if (d.length() < kKillRadius) {
        expolsionRocket();
        hero->CharacterDie();
        return;
    }
    if (!rigidBody) return;
    const float dt = gameClock().deltaTime();
    rigidBody->addForce(transform().right() * (kThrust * dt));
    rigidBody->addForce(d.normalized() * (kPull * dt));
    Vec2 v = rigidBody->velocity();
    if (v.length() > kMaxSpeed) v = v.normalized() * kMaxSpeed;
    rigidBody->setVelocity(v);
    transform().setRotationZ(std::atan2(v.y, v.x) * kRadToDeg);
}

void RocketBigBoss0202::OnTriggerEnter(Collider& other) {
    if (object().destroyPending()) return;
    if (other.object().compareTag(tag::Player)) EnemyRules::KillHero();
    expolsionRocket();
}

void RocketBigBoss0202::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) expolsionRocket();
}

void RocketBigBoss0202::DestroyBullet(float waitTime) {
    startRoutine(ExplodeAfter(waitTime));
}

Routine RocketBigBoss0202::ExplodeAfter(float waitTime) {
    co_await wait(waitTime);
    expolsionRocket();
}

void RocketBigBoss0202::expolsionRocket() {
    if (object().destroyPending()) return;
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    EnemyRules::ShowPooledEffect(kBurst, transform().position());
    engine().destroy(object());
}

}  // namespace gunline
