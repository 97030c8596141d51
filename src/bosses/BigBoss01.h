#pragma once
// BigBoss01: the first boss, a stationary iron giant. It strikes with its arms, fires a fan of
// five bullets toward −x, rains three bombs on the hero and raises an iron maiden under it. It
// never turns. Its loop is driven by a per-frame watcher: Phase 2 while its health is at least
// 30 %, Phase 3 below, the death at 0; a change of band sets the step back to 1 and runs the new
// phase at once, replacing the running action (whose completion is then never called).
//
// The step tables are kPhase2Steps and kPhase3Steps below; the scheme's shared rules (hidden
// until woken, the weighted draw, damage intake, the death) are BossRules'.

#include <string>

#include "bosses/BossRules.h"
#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class MiniBossController;
class SkeletonAnimController;
class TrackEntry;
struct Event;

class BigBoss01 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(BigBoss01)
  public:
    enum class AIPhase { None, Phase1, Phase2, Phase3, Phase4 };
    enum class AIAction {
        None,
        Idle,
        Stretch_Arm,
        Stretch_Arm2,
        Stretch_Arm3,
        Stretch_Arm4,
        Shoot,
        Grenade_Rain,
        Combo,
        Die,
        Trap
    };
    static const char* ActionName(AIAction a);

    /// One step of a phase loop: a draw with b = −1 between two actions.
    struct Step {
        int a;
        AIAction first;      ///< c ≤ a
        AIAction otherwise;  ///< c > a (never drawn with a = 100)
    };
    static const Step kPhase2Steps[8];
    static const Step kPhase3Steps[8];

    // --- tuning ------------------------------------------------------------------------------
    static constexpr int kFanBullets = 5;
    static constexpr float kFanSpeed = 5;         ///< the SpeedBullet mailbox for the fan
    static constexpr float kFanSpread = 10;       ///< degrees between neighbouring fan bullets
    static constexpr int kRainBombs = 3;          ///< bombs of one rain
    static constexpr float kRainInterval = 0.5f;  ///< s between bombs
    static constexpr float kRainHeight = 10;      ///< units above the boss the bombs start
    static constexpr float kRainSpread = 3;       ///< units either side of the hero's x
    static constexpr float kBombLife = 2;         ///< s before an unexploded bomb is removed
    static constexpr float kIronDepth = 4;        ///< units below the hero the maiden starts
    static constexpr float kIronRiseTime = 0.5f;  ///< s of its rise

    // --- scheme ------------------------------------------------------------------------------
    int index = 1;
    AIPhase MiniBossPhase = AIPhase::None;
    AIAction Boss01Action = AIAction::None;
    Ref<MiniBossController> Boss01;
    Ref<SkeletonAnimController> skeleton;
    TemplateName coin{"Coin 1"}, silver{"Silver"};
    int randomIndex = 0;
    float remainingHP = 100;

    // --- its own -----------------------------------------------------------------------------
    TemplateName bullet;                     ///< the fan bullet (BulletController)
    TemplateName trap01;                     ///< the falling bomb (TrapBoss01)
    Ref<SkeletonAnimController> ironmaiden;  ///< the iron maiden's own skeleton and object
    Ref<Transform> firePoint;
    int indexTrap = 0;
    std::string idle = "idle", shoot = "shoot", stretch_Arm2 = "stretch_arm2",
                stretch_Arm = "stretch_arm", die = "die";
    bool isActivePhase = false;
    bool isShootUp = false;
    Vec3 posIron;
    BossLife life;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;
    void OnCollisionEnter(const Collision& c) override;

    void activeBoss();
    void PhaseLoop1(TrackEntry* trackEntry);
    void PhaseLoop2(TrackEntry* trackEntry);
    void PhaseLoop3(TrackEntry* trackEntry);
    void PhaseLoop4(TrackEntry* trackEntry);
    void RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3,
                      void (BigBoss01::*onEnd)(TrackEntry*));
    void BossAction(void (BigBoss01::*onEnd)(TrackEntry*));
    void MinibossShoot();
    void CallBackEvent(TrackEntry& entry, const Event& e);
    void CreateBulletForEnemy(int numBullet);
    Routine CreateTrapBoss01(float waitTime);
    void ActiveIronMaiden();
    void HiddenIronmaiden(TrackEntry& trackEntry);
    void playerDamage();
    void DestroyGameobject(TrackEntry* trackEntry);

  private:
    void setPhase(AIPhase phase);
    void runStep(const Step (&table)[8], void (BigBoss01::*loop)(TrackEntry*));
};

}  // namespace gunline
