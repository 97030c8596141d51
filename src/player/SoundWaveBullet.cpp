/*
 * Launches a pooled wave that stretches as it flies. OnEnable places it at the hero's fire point,
 * resets its scale, sets its speed and records px0; Update then grows it and hides it past its
 * range. A trigger touch damages the other object, shows an effect and hides the wave.
 */
#include "player/SoundWaveBullet.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SoundWaveBullet);

void SoundWaveBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, distance);
    GUNLINE_FIELD(f, speedFactor);
    GUNLINE_FIELD(f, growth);
    GUNLINE_FIELD(f, px0);
}

void SoundWaveBullet::Awake() {
    mTransform = &transform();
    rigidBody = object().getComponent<RigidBody>();
}

void SoundWaveBullet::OnEnable() {
    bool left = heroshot::facesLeft();
    transform().setPosition(heroshot::firePointPosition());
    // Undoes the growth of the previous flight, as the object is reused.
    transform().setLocalScale({0.25f, 0.25f, 1});
    heroshot::mirrorArt(object(), left);
    // The launch speed is scaled by the frame time at the moment of the shot.
    float speed = speedFactor * gameClock().deltaTime();
    // At a frame of 1/60 s the speed is about 16.7 units/s, so 5 units take 0.3 s and y scale
    // grows from 0.25 to about 0.55.
    if (rigidBody) rigidBody->setVelocity({left ? -speed : speed, 0});
    px0 = transform().position().x;
}

void SoundWaveBullet::Update() {
    Vec3 s = transform().localScale();
    s.y += growth * gameClock().deltaTime();
    transform().setLocalScale(s);
    if (std::fabs(transform().position().x - px0) > distance) object().setActive(false);
}

void SoundWaveBullet::OnTriggerEnter(Collider& other) {
    // Only the first touch counts, because it hides the wave.
    if (!object().activeInHierarchy()) return;
    heroshot::sendPlayerDamage(other.object());
    heroshot::showPooledEffect("EffBulletColEnemy3", transform().position());
    object().setActive(false);
}

}  // namespace gunline
