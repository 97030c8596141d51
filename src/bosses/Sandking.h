#pragma once
// Sandking: the crowned sand scorpion. It spits fans of bullets, strikes with its tail and
// sweeps a laser from the gem in its crown (the last two are hit boxes switched on for the
// length of their animations), walks forward and backward, and turns around with its own
// animations whenever the hero gets behind it while it stands. After its appearance it runs the
// chooser loops of the boss scheme: Phase 2 (8 steps) while its health is at least 30 %, Phase 3
// (10 steps, with the laser) below it.
//
// Once its health is at 0 it never turns again (a turn would replace "die", and the level would
// never end); a turn during the tail or the laser switches their boxes off, and so does the
// kill. A walk never takes it through a wall or out of its arena.

#include <array>
#include <vector>

#include "bosses/BossArena.h"
#include "bosses/BossRules.h"
#include "bosses/BossSteps.h"
#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class BoxCollider;
class MiniBossController;
class RigidBody;
class SkeletonAnimController;
class SkeletonAnimation;
class TrackEntry;
struct Event;

class Sandking : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Sandking)
  public:
    enum class AIAction {
        None,
        Idle,
        Appear,
        Move_Forward,
        Move_Backward,
        Turn_around,
        Shoot,
        Tail_Attack,
        Laser_Attack,
        Die,
    };
    using Step = BossStep<AIAction>;
    /// What a phase step does: a draw, or (Phase 2's first step) the backing-off animation alone.
    struct LoopStep {
        Step draw;
        bool backOffOnly;
    };

    static constexpr float kPlaceRise = 10;      ///< units above it the ground ray starts
    static constexpr float kGroundRay = 20;      ///< units it reaches down
    static constexpr float kStandHeight = 3;     ///< units its origin stands above the ground
    static constexpr float kAppearDelay = 0.2f;  ///< s before "appear" starts
    static constexpr float kWallRay = 3;         ///< units of its wall ray, along its motion
    static constexpr float kScale = 2;           ///< its size
    static constexpr float kFanBulletSpeed = 5;  ///< the bullet mailbox while it fires a fan
    static constexpr int kSecondBodyChild = 1;   ///< its second child holds a body collider

    static constexpr std::array<LoopStep, 8> kPhase2{{
        {{100, -1, AIAction::None, AIAction::None, AIAction::None}, true},
        {{70, -1, AIAction::Shoot, AIAction::None, AIAction::Tail_Attack}, false},
        {{40, 70, AIAction::Move_Forward, AIAction::Shoot, AIAction::Tail_Attack}, false},
        {{30, 60, AIAction::Move_Forward, AIAction::Move_Backward, AIAction::Tail_Attack}, false},
        {{30, 60, AIAction::Move_Forward, AIAction::Move_Backward, AIAction::Shoot}, false},
        {{50, -1, AIAction::Shoot, AIAction::None, AIAction::Tail_Attack}, false},
        {{50, 75, AIAction::Move_Backward, AIAction::Shoot, AIAction::Tail_Attack}, false},
        {{100, -1, AIAction::Move_Forward, AIAction::None, AIAction::None}, false},
    }};
    static constexpr std::array<LoopStep, 10> kPhase3{{
        {{100, -1, AIAction::Move_Backward, AIAction::None, AIAction::None}, false},
        {{70, -1, AIAction::Shoot, AIAction::None, AIAction::Tail_Attack}, false},
        {{30, 70, AIAction::Move_Forward, AIAction::Shoot, AIAction::Tail_Attack}, false},
        {{30, 60, AIAction::Move_Forward, AIAction::Move_Backward, AIAction::Tail_Attack}, false},
        {{50, 75, AIAction::Laser_Attack, AIAction::Shoot, AIAction::Tail_Attack}, false},
        {{50, -1, AIAction::Shoot, AIAction::None, AIAction::Tail_Attack}, false},
        {{40, 70, AIAction::Move_Backward, AIAction::Shoot, AIAction::Tail_Attack}, false},
        {{70, -1, AIAction::Move_Forward, AIAction::None, AIAction::Shoot}, false},
        {{30, 60, AIAction::Move_Forward, AIAction::Move_Backward, AIAction::Shoot}, false},
        {{100, -1, AIAction::Laser_Attack, AIAction::None, AIAction::None}, false},
    }};

    // --- tuning --------------------------------------------------------------------------
    float DistanceMove = 5;      ///< units of one walk
    float Speed = 5;             ///< units/s of a fan's bullets
    float Angle = 50;            ///< degrees, the fan's spread parameter
    int NumBullet = 5;           ///< bullets per fan
    float bodyHalfWidth = 3.3f;  ///< units, for the arena guard
    float endRoom = 4.6f;        ///< units it keeps from the arena's ends: its tail's reach
    LayerMask layerMaskWall;     ///< walls its walks stop at

    // --- references ------------------------------------------------------------------------
    AssetField<AssetKind::Template> bullet;  ///< a fan's bullet (BulletEnemy)
    AssetField<AssetKind::Template> coin;
    AssetField<AssetKind::Template> silver;
    AssetField<AssetKind::Sound> sfxAppear;
    AssetField<AssetKind::Sound> sfxShoot;
    AssetField<AssetKind::Sound> sfxTail;
    AssetField<AssetKind::Sound> sfxLaser;
    AssetField<AssetKind::Sound> sfxDie;
    Ref<Transform> firePoint;
    Ref<SkeletonAnimController> skeleton;
    Ref<SkeletonAnimation> skeletonAnimation;  ///< tinted by the hit flash, hidden at the end
    Ref<MiniBossController> BossSandking;
    Ref<RigidBody> rigidBody;
    Ref<BoxCollider> tailBox;
    Ref<BoxCollider> laserBox;

    // --- animation names ---------------------------------------------------------------------
    std::string idle = "idle", appear = "appear", move_forward = "move",
                move_backward = "move_back", turn_around01 = "turn_around01",
                turn_around02 = "turn_around02", shoot = "attack_shoot",
                tail_attack = "attack_tail", laser_attack = "attack_laser", die = "die";

    // --- run-time state ----------------------------------------------------------------------
    int index = 1;
    AIAction MiniBossAction = AIAction::None;
    float remainingHP = 100;
    int randomIndex = 0;
    bool isRotating = false;
    BossWalk walk;  ///< isMoving, vel, pos0x, timeCountingRun
    BossLife life;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override {
        return {{"idle", "appear", "move", "move_back", "turn_around01", "turn_around02",
                 "attack_shoot", "attack_tail", "attack_laser", "die"},
                {"shoot", "shoot2"}};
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
    /// The weighted choice of one of three actions, then BossAction; `onEnd` is the loop that
    /// drew it (an Idle goes on there, every other action through the chooser).
    void RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3,
                      void (Sandking::*onEnd)());
    void BossAction(void (Sandking::*onEnd)());
    void IdleDone(TrackEntry& entry);
    void choosePhaseLoop();
    void RotateBoss(TrackEntry& entry);
    void CallBackEvent(TrackEntry& entry, const Event& e);
    void CreateBulletForEnemy(int numBullet);
    void shootCallBack(TrackEntry& entry);
    void tailAttackCallBack(TrackEntry& entry);
    void laserCallBack(TrackEntry& entry);
    void playerDamage();
    /// When "die" completes: drops and the level's end (not in the test boss map), the
    /// skeleton hidden.
    void DestroyGameobject();
    /// A fan's velocities: `n` bullets at `speed`, spread by `angle` degrees, fired along
    /// `facingSign` (the sign of the horizontal scale: +1 faces −x).
    static std::vector<Vec2> FanVelocities(int n, float angle, float speed, float facingSign);

  private:
    template <size_t N>
    void runStep(const std::array<LoopStep, N>& table, void (Sandking::*loop)());
    void startWalk(const std::string& anim, float vx);
    void walking();
    void endWalk();
    void turnToHero();
    void boxesOff();
    float facingSign() const;

    BossArena arena_;
    int phase_ = 0;  ///< the band the chooser ran last (2 or 3), for the trace
};

}  // namespace gunline
