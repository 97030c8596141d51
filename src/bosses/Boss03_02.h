#pragma once
// Boss03_02: the war machine, second form of the third boss, made where the gantry stood. It
// climbs out ("appear") and idles 2 s on layer "NoColision" before it can be hit, then runs the
// chooser: after every action, Phase 2 at 30 % health or more, Phase 3 below, one step each,
// the step counter shared by both tables. Its actions: idle, a punch with its right fist (the
// fist's hit box on for 0.4 s, a shock wave on the ground), an energy shot, a grenade, and —
// the last step of Phase 3 — a shielded special (flame thrower, gatling burst, fire ball) during
// which hits do nothing. The shots fire on the animations' "shoot" events by `indexAtk`. Its
// death ends the level as every boss's does; it has no contact kill of its own.

#include <array>

#include "bosses/BossRules.h"
#include "bosses/MiniBossController.h"
#include "platform/anim/AnimationNeeds.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "play/SkeletonAnimController.h"

namespace gunline {

class TrackEntry;
struct Event;

class Boss03_02 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Boss03_02)
  public:
    enum class AIPhase { None, Phase1, Phase2, Phase3, Phase4 };
    enum class AIAction { None, Idle, Attack1, Attack2, Attack3, Special, Die };

    /// A step of a phase table (b is −1 throughout).
    struct Step {
        int a;
        AIAction first;
        AIAction otherwise;
    };
    static constexpr std::array<Step, 8> kPhaseLoop2{{
        {100, AIAction::Idle, AIAction::Idle},
        {70, AIAction::Attack1, AIAction::Attack2},
        {80, AIAction::Idle, AIAction::Attack3},
        {70, AIAction::Attack2, AIAction::Attack3},
        {100, AIAction::Idle, AIAction::Idle},
        {60, AIAction::Attack3, AIAction::Attack2},
        {80, AIAction::Idle, AIAction::Attack1},
        {100, AIAction::Attack3, AIAction::Attack3},
    }};
    static constexpr std::array<Step, 8> kPhaseLoop3{{
        {100, AIAction::Attack1, AIAction::Attack1},
        {70, AIAction::Idle, AIAction::Attack1},
        {60, AIAction::Attack2, AIAction::Attack1},
        {70, AIAction::Attack2, AIAction::Attack3},
        {100, AIAction::Idle, AIAction::Idle},
        {60, AIAction::Attack3, AIAction::Attack2},
        {80, AIAction::Idle, AIAction::Attack1},
        {100, AIAction::Special, AIAction::Special},
    }};

    /// Which attack the next "shoot" event fires.
    enum Shot { kNone = 1, kEnergy = 2, kGrenade = 3, kFlame = 4, kGatling = 5, kFireBall = 6 };

    static constexpr float kProbeLift = 1;       ///< units above its origin the floor probe starts
    static constexpr float kFloorProbe = 5;      ///< units below its origin it looks for the floor
    static constexpr float kAppearFrame = 0.1f;  ///< fraction of "appear" shown while hidden
    static constexpr float kHiddenTime = 0.2f;   ///< s before it shows
    static constexpr float kEntranceIdle = 2;    ///< s of idle before it can be hit
    static constexpr float kPunchWindUp = 1;     ///< s from "attack1" to the fist's hit box
    static constexpr float kPunchHit = 0.4f;     ///< s the hit box is on
    static constexpr float kPunchRecover = 1;    ///< s after it before the next action
    static constexpr float kShockProbe = 10;     ///< units below the fist for the shock wave
    static constexpr float kShockLife = 0.8f;    ///< s
    static constexpr float kGrenadeSpeed = 8;    ///< units/s
    static constexpr float kGrenadeAimLift = 1;  ///< units above the hero's position
    static constexpr float kGrenadeRange = 12;   ///< units
    static constexpr int kGatlingShots = 8;
    static constexpr float kGatlingGap = 0.2f;       ///< s
    static constexpr float kGatlingSpeed = 6;        ///< units/s
    static constexpr float kGatlingRange = 10.6f;    ///< units
    static constexpr float kBallProbe = 10;          ///< units below the hero's side
    static constexpr float kBallFlight = 1;          ///< s
    static constexpr float kGroundFireLife = 2;      ///< s
    static constexpr float kSpecialFlame = 2;        ///< s of the flame thrower
    static constexpr float kSpecialGatling = 4;      ///< s of the gatling part
    static constexpr float kSpecialBall = 3;         ///< s of the fire-ball part
    static constexpr float kFinishDelay = 5;         ///< s from the drops to the level's end
    static constexpr Vec2 kBlastCentre{0, 0.4f};     ///< units, middle of its death's blasts
    static constexpr Vec2 kBlastSpread{1.8f, 2.0f};  ///< units about it
    static constexpr int kBlasts = 7;
    static constexpr float kBlastGap = 0.3f;  ///< s

    // --- scheme ----------------------------------------------------------------------------
    int index = 1;
    AIPhase MiniBossPhase = AIPhase::None;
    AIAction MiniBossAction = AIAction::None;
    float remainingHP = 100;
    int indexAtk = kNone;
    bool isShield = false;
    int randomIndex = 0;
    LayerMask layerMask;  ///< floors: its own place, the shock wave's, the fire ball's

    // --- references ------------------------------------------------------------------------
    Ref<Transform> firePoint4;  ///< energy shot; the grenade's aim starts here
    Ref<Transform> firePointGun2Left;
    Ref<Transform> firePointGun2Right;
    Ref<Transform> firePointGun3;  ///< the fire ball's
    Ref<Transform> R_hand;         ///< the fist; its collider is the punch's hit box
    Ref<Transform> fire;           ///< the flame thrower: two flame children and a hit box
    TemplateName effectAtk1;       ///< the punch's shock wave (EffectBigBoss03Atk1)
    TemplateName effectAtkFirerOnGround;
    TemplateName bullet2;  ///< energy shot
    TemplateName bullet3;  ///< grenade (Bullet2BigBoss03)
    TemplateName bulletGatlingGun;
    TemplateName bulletFirerBall;
    TemplateName coin;
    TemplateName silver;
    Ref<SkeletonAnimController> skeleton;
    Ref<SkeletonAnimController> shield;  ///< the shield's own skeleton, on its own object
    Ref<MiniBossController> BigBoss03_02;
    Ref<ParticleSystem> pMainFlame1;
    Ref<ParticleSystem> pMainFlame2;
    Ref<BoxCollider> boxFirerCollider;
    /// Solid to the hero while the machine climbs out of reach of its shots, so that no one
    /// stands inside it when it wakes; off with the entrance.
    Ref<SceneObject> entranceWall;

    BossLife life;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override;

    void Awake() override;
    void Start() override;
    void OnMessage(const Message& m) override;

    Routine enableSpin();
    Routine delayIdle2s();
    void PhaseLoop1(TrackEntry& entry);
    void PhaseLoop2();
    void PhaseLoop3();
    void PhaseLoop4();
    void IdleDone(TrackEntry& entry);
    void choosePhaseLoop(TrackEntry& entry);
    void choosePhaseLoop();
    void RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3);
    void BossAction();
    Routine BossAttack1();
    void BossAttack2();
    void BossAttack3();
    void BossAttack4();
    Routine shootGatlingGun();
    void shootBallFirer();
    Routine atkSpecial01();
    void callBackStartSpecial(TrackEntry& te);
    void callBackDoneSpecial(TrackEntry& te);
    void startFirer();
    void stopFirer();
    void CallBackEvent(TrackEntry& entry, const Event& e);
    void playerDamage();
    void DestroyGameobject(TrackEntry& entry);
    void DestroyGameobject();

    static const char* ActionName(AIAction action);

  private:
    bool Dying() const;
    void RunStep(const std::array<Step, 8>& table);
    void SetPunchBox(bool on);
    AnimCallback Chooser();
    RoutineId punch_ = 0;  ///< the punch running, stopped by the kill
    int band_ = 0;         ///< the band of the last step, for its trace
};

}  // namespace gunline
