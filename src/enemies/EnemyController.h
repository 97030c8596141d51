#pragma once
// EnemyController: the walking troop. It patrols its floor, turns at walls and ledges, jumps
// gaps it cannot see across, and either strikes the hero in melee (its MelleEnemy says
// isGround01) or kills the hero by touching it. Hits arrive through its MelleEnemy.
//
// The troop's art faces −x: with moveRight set it walks toward decreasing x at scale
// (1, 1, 1), with it clear toward increasing x at (−1, 1, 1). Its probe points are children,
// so they mirror with it.

#include <cstdint>
#include <string>

#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class MelleEnemy;
class RigidBody;
class SkeletonAnimation;
class TrackEntry;
class Transform;

class EnemyController : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(EnemyController)
  public:
    enum class AIAction : int32_t {
        None = 0,
        TakeDame = 1,
        Attack = 2,
        Move = 3,
        Die = 4,
        DetectPlayer = 5
    };

    /// The troop that started most recently.
    static inline EnemyController* Instance = nullptr;

    // --- tuning --------------------------------------------------------------------------
    std::string animAttack = "attack";
    float NormalSpeed = 2;            ///< units/s walking
    float WallCheckRadius = 0.15f;    ///< units, radius of the wall probe
    LayerMask WhatIsWall;             ///< what counts as wall and floor for every probe
    int MaxHealthEnemy = 80;          ///< before the difficulty multiplier
    float chaseRange = 5;             ///< units; an editing guide only
    float SpeedWhenDetectPlayer = 0;  ///< held
    bool IsCreatBullet = false;       ///< held
    bool IsAttack = false;            ///< held
    float meleeWindUp = 0.35f;        ///< s between the swing's start and its strike test
    float ProbeLength = 2;            ///< units, every floor probe straight down
    float JumpUp = 2;                 ///< units/s upward before the jump factor
    float JumpFactor = 3;             ///< the gap jump's velocity multiplier

    // --- references ------------------------------------------------------------------------
    Ref<Transform> WallCheck;                ///< centre of the wall probe, in front of the troop
    Ref<Transform> EdgeCheck;                ///< first floor probe, ahead of the feet
    Ref<Transform> EdgeCheck1;               ///< second floor probe, further ahead
    Ref<Transform> currentPatrolPoint;       ///< held
    Ref<Transform> EnemyFirePos;             ///< held
    AssetField<AssetKind::Template> bullet;  ///< held
    AssetField<AssetKind::Template> effect;  ///< death explosion; "explosion1" from the start
    Ref<SkeletonAnimation> skeleton;         ///< the troop's animation

    // --- run-time state ------------------------------------------------------------------------
    AIAction EnemytAction = AIAction::None;
    float Speed = 0;  ///< units/s, NormalSpeed from the start
    bool moveRight = true;
    bool hittingWall = false;
    bool notAtEdge = false;
    bool notAtEdge0 = false;  ///< floor under the body: grounded
    bool notAtEdge1 = false;
    int CurrentHealthEnemy = 0;
    bool isDie = false;
    Ref<RigidBody> rigidBody;
    Ref<MelleEnemy> melleEnemy;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override { return {{"move", animAttack, "die"}, {}}; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    /// Faces the hero: moveRight when the hero is to the left (or level).
    void setDirectionToPlayer();
    /// One patrol step: probes, turning, the gap jump, walking.
    void EnemyMove();
    /// The death check after a hit: at 0 or less, once.
    void EnemyHealth();
    /// Turns the troop toward the hero.
    void Rotate();
    void EnemyDie();
    void callBackEnemyDie();
    void AfterAttack();
    /// Subtracts `amount` while health is above 0 (true), else false; no death check.
    bool EnemyTakeDame(int amount);

    /// The melee swing: freeze, face the hero, swing, and after `waitTime` the strike test.
    Routine Attack(float waitTime);

  private:
    bool FloorBelow(const Transform* probe) const;
};

}  // namespace gunline
