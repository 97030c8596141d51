#pragma once
// HomingMilies: a missile that seeks the enemy nearest the hero in the map section being
// played (the level generator's enemy list of that section), skipping ground and rock pieces.
// With a target it pushes toward it (an energy shot flies at it at once and grows to full
// size) and turns its nose to it; without one it looks again each frame and meanwhile speeds
// up straight ahead. Without such a list (no level generator, or no list for the section) it
// has no target and flies straight on. Either way it is gone TimeLife s after it started.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;

class HomingMilies : public Behaviour {
    GUNLINE_COMPONENT(HomingMilies)
  public:
    static constexpr float kMaxReach = 1000;          ///< units from the hero a target may be
    static constexpr float kRedirectTurnTime = 0.2f;  ///< s of the turn to face −x
    static constexpr float kFlipTurnTime = 0.3f;      ///< s of the turn away from a target behind

    // --- tuning --------------------------------------------------------------------------
    float Speed = 6;             ///< units/s² of push (units/s for an energy shot)
    float RotationSpeed = 0.1f;  ///< fraction of the turn to its target taken each frame
    float TimeLife = 3;          ///< s before it is removed
    bool IsEnergyBullet = false;

    // --- references ------------------------------------------------------------------------
    Ref<Transform> target;
    Ref<SceneObject> smoke;  ///< its trail
    Ref<RigidBody> rb;

    // --- run-time state ----------------------------------------------------------------------
    float rotateToTarget = 0;  ///< degrees about the depth axis
    Vec3 dir{};
    bool doFire = false;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    void CheckTarget();
    void CheckPosTarget();

  private:
    void TurnTo(float degrees, float duration);
};

}  // namespace gunline
