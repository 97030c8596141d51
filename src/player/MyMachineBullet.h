#pragma once
// MyMachineBullet: the machine-gun bullet (pool tag "BulletMachine"). Starts at the hero's
// muzzle flying 40 units/s the way the hero faces, vanishes 5 units from where it started or
// on the first thing it touches (the physics layers decide what that can be).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;

class MyMachineBullet : public Behaviour {
    GUNLINE_COMPONENT(MyMachineBullet)
  public:
    float distance = 5;  ///< units of travel before it vanishes
    float speed = 40;    ///< units/s

    Ref<RigidBody> rigidBody;
    Ref<Transform> mTransform;
    float pos0x = 0;  ///< x where it started

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

  protected:
    /// How far it has gone from its start; the machine gun counts horizontal distance only.
    virtual float Travelled() const;
    virtual const char* HitEffect() const { return "EffBulletColEnemy"; }
};

}  // namespace gunline
