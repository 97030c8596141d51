#pragma once
// MrO: the walking gunner. He faces the hero every frame, walks toward him or away from him,
// fires his cannon, strikes with his fist and calls a row of three shells down on the hero.
// After his appearance he runs the chooser loops of the boss scheme: Phase 2 while his health is
// at least 30 %, Phase 3 below it, one action at a time; every action ends in choosePhaseLoop.
//
// His cannon's "shoot" events fire rounds along his facing, and his "attack" event arms the
// strike box under his third child for a moment (its StrikeBox); the shells of a Shoot_up fall 3 s
// after it, over where the hero is then. A walk never takes him through a wall or out of his arena.

#include <array>

#include "bosses/BossArena.h"
#include "bosses/BossRules.h"
#include "bosses/BossSteps.h"
#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Collider;
class MiniBossController;
class RigidBody;
class SkeletonAnimController;
class TrackEntry;
struct Event;

class MrO : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(MrO)
  public:
    enum class AIAction {
        None,
        Idle,
        Walk_Forward,
        Walk_Backward,
        Shoot,
        Shoot_up,
        Atk,
        Die,
        Appear
    };
    using Step = BossStep<AIAction>;

    static constexpr float kAppearStill = 0.1f;  ///< fraction of "appear" shown before it plays
    static constexpr float kWallRay = 2;         ///< units of his wall ray, along his facing
    static constexpr float kShootUpDelay = 3;    ///< s from the Shoot_up to the falling row
    static constexpr float kRowSpacing = 1.5f;   ///< units between the three shells
    static constexpr float kRowHeight = 6.8f;    ///< units above the hero they start
    static constexpr float kRowSpeed = 6;        ///< units/s, falling
    static constexpr int kStrikeChild = 2;       ///< his third child holds the strike box

    // Phase 2 and Phase 3 of the chooser, step 1 … 8 (each step's next is the following row).
    static constexpr std::array<Step, 8> kPhase2{{
        {100, -1, AIAction::Walk_Forward, AIAction::None, AIAction::None},
        {70, -1, AIAction::Shoot, AIAction::None, AIAction::Atk},
        {40, 70, AIAction::Walk_Forward, AIAction::Shoot, AIAction::Atk},
        {40, 70, AIAction::Walk_Backward, AIAction::Idle, AIAction::Shoot},
        {30, 60, AIAction::Walk_Forward, AIAction::Walk_Backward, AIAction::Shoot},
        {70, -1, AIAction::Shoot, AIAction::None, AIAction::Atk},
        {40, 80, AIAction::Walk_Backward, AIAction::Walk_Forward, AIAction::Atk},
        {100, -1, AIAction::Shoot_up, AIAction::None, AIAction::None},
    }};
    static constexpr std::array<Step, 8> kPhase3{{
        {80, -1, AIAction::Walk_Forward, AIAction::None, AIAction::Atk},
        {50, -1, AIAction::Shoot, AIAction::None, AIAction::Atk},
        {30, 70, AIAction::Walk_Forward, AIAction::Shoot, AIAction::Atk},
        {40, 70, AIAction::Walk_Backward, AIAction::Idle, AIAction::Shoot_up},
        {30, 60, AIAction::Walk_Forward, AIAction::Walk_Backward, AIAction::Atk},
        {50, -1, AIAction::Shoot_up, AIAction::None, AIAction::Atk},
        {30, 60, AIAction::Walk_Backward, AIAction::Walk_Forward, AIAction::Shoot},
        {100, -1, AIAction::Shoot_up, AIAction::None, AIAction::None},
    }};

    // --- tuning --------------------------------------------------------------------------
    float DistanceMove = 5;      ///< units of one walk
    float bodyHalfWidth = 0.9f;  ///< units, for the arena guard
    float shotSpeed = 9;         ///< units/s of his cannon's rounds
    float shotRange = 16;        ///< units they fly
    LayerMask layerMaskWall;     ///< walls his walks stop at

    // --- references ------------------------------------------------------------------------
    AssetField<AssetKind::Template> bullet;  ///< the falling shell (BulletEnemy)
    AssetField<AssetKind::Template> shot;    ///< his cannon's round (BulletEnemy)
    AssetField<AssetKind::Template> coin;
    AssetField<AssetKind::Template> silver;
    AssetField<AssetKind::Sound> sfxShoot;
    AssetField<AssetKind::Sound> sfxShootUp;
    AssetField<AssetKind::Sound> sfxIncoming;
    AssetField<AssetKind::Sound> sfxAttack;
    AssetField<AssetKind::Sound> sfxDie;
    Ref<SkeletonAnimController> skeleton;
    Ref<SkeletonAnimation> skeletonAnimation;  ///< tinted by the hit flash
    Ref<MiniBossController> BossMrO;
    Ref<Transform> firePoint;
    Ref<RigidBody> rigidBody;

    // --- animation names ---------------------------------------------------------------------
    std::string walk_forward = "move", idle = "idle", shoot = "shoot", walk_backward = "back",
                shoot_up = "shoot_up", appear = "appear", atk = "attack", die = "die";

    // --- run-time state ----------------------------------------------------------------------
    int index = 1;
    AIAction MiniBossAction = AIAction::None;
    float remainingHP = 100;
    int randomIndex = 0;
    bool isShootUp = false;
    BossWalk walk;  ///< isMoving, vel, pos0x, timeCountingRun
    BossLife life;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override {
        return {{"move", "idle", "shoot", "back", "shoot_up", "appear", "attack", "die"},
                {"shoot", "attack"}};
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;
    void OnCollisionEnter(const Collision& c) override;

    void activeBoss();
    void PhaseLoop1();
    void PhaseLoop2();
    void PhaseLoop3();
    void PhaseLoop4();
    void IdleDone(TrackEntry& entry);
    void choosePhaseLoop();
    void RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3);
    void BossAction();
    void shootCallBack(TrackEntry& entry);
    void CallBackEvent(TrackEntry& entry, const Event& e);
    void RotateBoss();
    void playerDamage();
    /// When "die" completes: drops, the screen clear, the kill counted, the level's end.
    void DestroyGameobject();
    /// The strike box (the first collider under his third child), or null.
    Collider* strikeBox() const;

  private:
    Routine shootup_action();
    void startWalk(const std::string& anim, float vx);
    void walking();
    void endWalk();
    void fireRound();
    void runStep(const std::array<Step, 8>& table);

    BossArena arena_;
    int phase_ = 0;  ///< the band the chooser ran last (2 or 3), for the trace
};

}  // namespace gunline
