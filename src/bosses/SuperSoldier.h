#pragma once
// SuperSoldier: a heavy trooper in powered armour. It roars, fires three-shot gatling bursts,
// launches a homing rocket from its shoulder pod, walks toward the hero and charges along its
// facing until it slams into a wall. Its loop is driven by the chooser with a four-way draw:
// every action ends in choosePhaseLoop (or, for an idle, runs the drawing loop's next step
// directly), which runs one step of Phase 2 while its health is at least 30 %, else of Phase 3;
// the step counter is shared. It turns to the hero at the start of every action.
//
// Its sequences (the roar's opening, the gatling burst, the rocket) stop at the killing hit, so
// that nothing replaces "die" and the level ends.

#include <string>

#include "bosses/BossRules.h"
#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class MiniBossController;
class RigidBody;
class SkeletonAnimController;
class TrackEntry;

class SuperSoldier : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(SuperSoldier)
  public:
    enum class AIAction {
        None,
        Idle,
        Move,
        Atk_Gatling,
        Atk_Charge,
        Atk_Rocket,
        Rocket_Show,
        Rocket_hide,
        Die,
        Roar
    };
    static const char* ActionName(AIAction a);

    /// One step of a phase loop: the four-way draw as the table passes it.
    struct Step {
        int a, b, d;
        AIAction action1, action2, action3, action4;
    };
    static const Step kPhase2Steps[7];
    static const Step kPhase3Steps[7];

    static constexpr float kWalkSpeed = 2;         ///< units/s
    static constexpr float kChargeSpeed = 4;       ///< units/s
    static constexpr float kMaxChargeTime = 8;     ///< s
    static constexpr float kWallProbe = 2;         ///< units ahead a charge looks for a wall
    static constexpr float kProbeHeight = 1;       ///< units above its feet the probe runs
    static constexpr float kGatlingSpeed = 6;      ///< units/s of a gatling shot
    static constexpr float kGatlingRange = 10.6f;  ///< units
    static constexpr int kGatlingShots = 3;

    // --- tuning (template values) ---------------------------------------------------------
    float DistanceMove = 4;  ///< units of one walk
    LayerMask layerMaskWall;

    // --- scheme ------------------------------------------------------------------------------
    int index = 1;
    AIAction MiniBossAction = AIAction::None;
    Ref<MiniBossController> BossSoldier;
    Ref<SkeletonAnimController> skeleton;
    TemplateName coin{"Coin 1"}, silver{"Silver"};
    int randomIndex = 0;
    float remainingHP = 100;

    // --- its own -----------------------------------------------------------------------------
    TemplateName bullet;  ///< BulletEnemy
    TemplateName rocket;  ///< RocketEnemy
    Ref<Transform> firePoint;
    Ref<RigidBody> rigidBody;
    std::string move = "move", idle = "idle", atk_gatling = "attack_galting",
                atk_charge1 = "attack_charge01", atk_charge2 = "attack_charge02",
                atk_charge3 = "attack_charge03", atk_rocket = "attack_rocket",
                rocket_show = "rocket_show", rocket_hide = "rocket_hide", roar = "roar",
                die = "die";
    bool isActivePhase = false;
    BossWalk walk;  ///< isMoving, vel, pos0x, timeCountingRun
    bool isCharging = false;
    bool isShootUp = false;
    BossLife life;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;
    void OnCollisionEnter(const Collision& c) override;

    void activeBoss();
    Routine shakeScreenFirstTimeRoar();
    void PhaseLoop1(TrackEntry* trackEntry);
    void PhaseLoop2(TrackEntry* trackEntry);
    void PhaseLoop3(TrackEntry* trackEntry);
    void PhaseLoop4(TrackEntry* trackEntry);
    void IdleDone(TrackEntry* trackEntry);
    void choosePhaseLoop();
    void RandomAction(int a, int b, int d, AIAction action1, AIAction action2, AIAction action3,
                      AIAction action4, void (SuperSoldier::*onEnd)(TrackEntry*));
    void BossAction(void (SuperSoldier::*onEnd)(TrackEntry*));
    Routine atkGatling();
    Routine atkRocket();
    void CallbackCharging1(TrackEntry* te);
    void callbackAttackCharging3(TrackEntry* te);
    void callBackRocketShow(TrackEntry* te);
    void callBackRocketHide(TrackEntry* te);
    void RotateBoss();
    void playerDamage();
    void DestroyGameobject(TrackEntry* trackEntry);

    /// The killing hit has landed: every sequence and loop step gives way to the death.
    bool dying() const;

  private:
    void runStep(const Step* table, void (SuperSoldier::*loop)(TrackEntry*));
    void endWalk();
    void play(const std::string& anim, bool loop, void (SuperSoldier::*onEnd)(TrackEntry*));
    int tracedPhase_ = 0;
};

}  // namespace gunline
