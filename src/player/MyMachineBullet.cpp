/*
 * Flies a reusable bullet from the hero's muzzle and switches it off after a set distance or at
 * its first contact. OnEnable prepares each flight: it places the bullet, mirrors its art, sets
 * the velocity and then records pos0x, from which Update measures travel.
 */
#include "player/MyMachineBullet.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MyMachineBullet);

void MyMachineBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, distance);
    GUNLINE_FIELD(f, speed);
    GUNLINE_FIELD(f, pos0x);
}

void MyMachineBullet::Awake() {
    rigidBody = object().getComponent<RigidBody>();
    mTransform = &transform();
}

void MyMachineBullet::OnEnable() {
    bool left = heroshot::facesLeft();
    transform().setPosition(heroshot::firePointPosition());
    heroshot::mirrorArt(object(), left);
    Vec2 r = transform().right();
    if (rigidBody) rigidBody->setVelocity(Vec2{left ? -r.x : r.x, r.y} * speed);
    // Read after the move to the muzzle; taken earlier, it would hold the place where the last
    // flight ended.
    pos0x = transform().position().x;
}

float MyMachineBullet::Travelled() const {
    return std::fabs(transform().position().x - pos0x);
}

void MyMachineBullet::Update() {
    if (Travelled() > distance) object().setActive(false);
}

void MyMachineBullet::OnTriggerEnter(Collider& other) {
    // Contacts that arrive after the first has switched the bullet off are ignored, so one bullet
    // damages one target.
    if (!object().activeInHierarchy()) return;
    heroshot::showPooledEffect(HitEffect(), transform().position());
    heroshot::sendPlayerDamage(other.object());
    object().setActive(false);
}

}  // namespace gunline
