#pragma once
// MyRocketFull: the energy launcher's homing rocket (pool tag "Rocket"); also the base of the
// enemies' rockets. Flies the way the hero faced, locks on the nearest "Enemy" closer than
// radiusCheckEnemy and turns towards it; on its first touch it damages everything within 3
// units and shakes the camera.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class BoxCollider;
class Collider;
class RigidBody;

class MyRocketFull : public Behaviour {
    GUNLINE_COMPONENT(MyRocketFull)
  public:
    float radiusCheckEnemy = 4;  ///< units, homing search radius
    float TimeLife = 3;          ///< s until the rocket is taken back
    float launchFactor = 530;    ///< × frame time at launch = units/s
    float homingFactor = 300;    ///< × frame time while homing = units/s
    float turnRate = 5;          ///< × angle difference per second, degrees
    float blastRadius = 3;       ///< units

    Ref<RigidBody> rigidBody;
    Ref<BoxCollider> boxCollider;
    Ref<Transform> mTransform;
    Ref<Transform> target;
    bool lockedTarget = false;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    /// Removal after `waitTime` s; the hero's rocket goes back to the pool.
    virtual void DestroyBullet(float waitTime);
    /// Angle of (x, y) in degrees, in [0, 360).
    static float getAngle360Atan2(float y, float x);
    /// Locks the nearest "Enemy" within radiusCheckEnemy, if any.
    void findTarget();

  protected:
    Routine DeactivateAfter(float waitTime);

  private:
    std::vector<Collider*> blastHits_;  ///< what the last blast reached, kept for the next
};

}  // namespace gunline
