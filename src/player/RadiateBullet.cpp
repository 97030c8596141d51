/*
 * Flies a pooled grenade from the hero's fire point and bursts it into a ring of fragments. Each
 * activation clears the burst flag, launches the body and starts a timer that takes the grenade
 * back. Update watches the horizontal distance from pos0x, while a trigger touch goes through
 * OnHit; both ways call explosionBullet, show the hit effect and switch the object off. Running
 * out of maxLife only hides it, without burst or damage.
 */
#include "player/RadiateBullet.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/ObjectPooler.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(RadiateBullet);

void RadiateBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, distance);
    GUNLINE_FIELD(f, speedFactor);
    GUNLINE_FIELD(f, maxLife);
    GUNLINE_FIELD(f, damageRadius);
    GUNLINE_FIELD(f, fragments);
    GUNLINE_FIELD(f, fragmentSpeed);
    GUNLINE_FIELD(f, pos0x);
    GUNLINE_FIELD(f, isExplodeBullet);
}

void RadiateBullet::Awake() {
    rigidBody = object().getComponent<RigidBody>();
    mTransform = &transform();
}

void RadiateBullet::OnEnable() {
    // The same object is thrown again and again, so the flag from the previous throw has to be
    // cleared, or this throw would never burst.
    isExplodeBullet = false;
    Launch();
    startRoutine(TakeBackLater());
}

void RadiateBullet::Launch() {
    bool left = heroshot::facesLeft();
    transform().setPosition(heroshot::firePointPosition());
    transform().setLocalScale({3, 3, 1});
    heroshot::mirrorArt(object(), left);
    // With speedFactor 830 and a frame of 1/60 s the grenade flies at about 13.8 units/s.
    float speed = speedFactor * gameClock().deltaTime();
    if (rigidBody) rigidBody->setVelocity({left ? -speed : speed, 0});
    // Read after the move to the fire point; taken earlier, it would hold the place where the last
    // throw ended and the range check could fire at once.
    pos0x = transform().position().x;
}

Routine RadiateBullet::TakeBackLater() {
    co_await wait(maxLife);
    object().setActive(false);
}

void RadiateBullet::Update() {
    if (std::fabs(transform().position().x - pos0x) > distance) OnOutOfRange();
}

void RadiateBullet::OnOutOfRange() {
    explosionBullet();
    heroshot::showPooledEffect("EffBulletColEnemy5", transform().position());
    object().setActive(false);
}

void RadiateBullet::OnTriggerEnter(Collider&) {
    // A further touch reported after the first one has hidden the grenade is ignored.
    if (!object().activeInHierarchy()) return;
    OnHit();
}

void RadiateBullet::OnHit() {
    explosionBullet();
    heroshot::showPooledEffect("EffBulletColEnemy5", transform().position());
    takeDamageEnemy();
    object().setActive(false);
}

void RadiateBullet::takeDamageEnemy() {
    Physics::overlapCircleAll(transform().position().xy(), damageRadius, Physics::kDefaultMask,
                              blastHits_);
    // The message goes out per collider, so an object with two colliders in the list gets it
    // twice. The grenade's own colliders are skipped.
    for (Collider* c : blastHits_)
        if (c && &c->object() != &object()) heroshot::sendPlayerDamage(c->object());
}

void RadiateBullet::explosionBullet() {
    if (isExplodeBullet) return;
    takeDamageEnemy();
    for (int i = 0; i < fragments; ++i) {
        SceneObject* child = ObjectPooler::SharedInstance
                                 ? ObjectPooler::SharedInstance->GetPooledObject("ChildBullet")
                                 : nullptr;
        // A fragment the pool can't supply leaves a gap in the ring; the others keep their angles
        // because a depends on i alone.
        if (!child) continue;
        child->transform().setPosition(transform().position());
        child->transform().setRotationZ(0);
        child->setActive(true);
        // The first fragment flies straight up, the others follow clockwise.
        float a = i * 45.0f * kDegToRad;
        // Sine goes to x and cosine to y, so angle 0 is up: i = 1 gives about (7.07, 7.07) and i =
        // 2 gives (10, 0). Eight fragments close the circle; a ninth would repeat the first
        // direction.
        if (auto* body = child->getComponent<RigidBody>())
            body->setVelocity(Vec2{std::sin(a), std::cos(a)} * fragmentSpeed);
    }
    isExplodeBullet = true;
}

}  // namespace gunline
