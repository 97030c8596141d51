#pragma once
// RadiateBullet: the grenade (pool tag "RadiateBullet"). Bursts once, at its range or on its
// first touch, into eight "ChildBullet" fragments, and damages everything within 0.6 units.
// A grenade that touches something damages the area twice (in the burst and once more).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Collider;
class RigidBody;

class RadiateBullet : public Behaviour {
    GUNLINE_COMPONENT(RadiateBullet)
  public:
    float distance = 5;         ///< units before it bursts
    float speedFactor = 830;    ///< × frame time at launch = units/s
    float maxLife = 6;          ///< s before it is taken back at the latest
    float damageRadius = 0.6f;  ///< units
    int fragments = 8;
    float fragmentSpeed = 10;  ///< units/s

    Ref<RigidBody> rigidBody;
    Ref<Transform> mTransform;
    float pos0x = 0;
    bool isExplodeBullet = false;  ///< the burst has happened this throw

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void explosionBullet();
    /// "playerDamage" to every collider within damageRadius.
    void takeDamageEnemy();

  protected:
    virtual void Launch();
    virtual void OnOutOfRange();
    virtual void OnHit();
    Routine TakeBackLater();

  private:
    std::vector<Collider*> blastHits_;  ///< what the last burst reached, kept for the next
};

}  // namespace gunline
