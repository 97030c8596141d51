#pragma once
// SoundWaveBullet: the sonic rifle's wave (pool tag "BulletSonicSound"). Widens as it travels
// (y scale +1 per second) and vanishes 5 units from where it started or on its first hit.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;

class SoundWaveBullet : public Behaviour {
    GUNLINE_COMPONENT(SoundWaveBullet)
  public:
    float distance = 5;        ///< units of horizontal travel before it vanishes
    float speedFactor = 1000;  ///< × frame time at launch = units/s
    float growth = 1;          ///< y scale per second

    Ref<Transform> mTransform;
    Ref<RigidBody> rigidBody;
    float px0 = 0;  ///< x where it started

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
