#pragma once
// Boss02_02: the gunship, second form of the second boss, made by the first form 4 units above
// where it fell. It cannot be hit while it plays "appear"; then it loops one eight-step table of
// glides along the arena, aimed shots, rockets and flights that drop five bombs. A glide runs
// to the far end of its 15-unit path (from wherever it rests) and back 3 or 4 times in 4 s legs,
// turning at each end. Its death ends the level: a glide stops where it is, "die", the drops,
// the screen clear, and 5 s later the hero's DoneLevel. It has no contact kill of its own.

#include <array>

#include "bosses/BossRules.h"
#include "bosses/MiniBossController.h"
#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "play/SkeletonAnimController.h"

namespace gunline {

class SkeletonAnimation;
class TrackEntry;
struct Event;

class Boss02_02 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Boss02_02)
  public:
    enum class AIPhase { None, Phase1, Phase2 };
    enum class AIAction { None, Appear, Move, Attack4, Attack5, Attack6, Die };

    /// A step of the loop (b is −1 throughout).
    struct Step {
        int a;
        AIAction first;
        AIAction otherwise;
    };
    static constexpr std::array<Step, 8> kPhaseLoop2{{
        {100, AIAction::Attack6, AIAction::Attack6},
        {70, AIAction::Attack4, AIAction::Attack5},
        {80, AIAction::Move, AIAction::Attack5},
        {70, AIAction::Attack5, AIAction::Move},
        {100, AIAction::Move, AIAction::Move},
        {60, AIAction::Attack6, AIAction::Attack4},
        {80, AIAction::Move, AIAction::Attack5},
        {100, AIAction::Attack6, AIAction::Attack6},
    }};

    static constexpr float kGlideLength = 15;        ///< units from startPos to endPos
    static constexpr float kGlideLeg = 4;            ///< s of one leg of a glide
    static constexpr int kGlideLegsMin = 3;          ///< legs of a glide, at the least…
    static constexpr int kGlideLegsMax = 4;          ///< …and at the most
    static constexpr float kTurnMargin = 0.2f;       ///< units from an end where it turns
    static constexpr float kShotSpeed = 6;           ///< units/s
    static constexpr float kShotRange = 15;          ///< units
    static constexpr int kShotCycle = 5;             ///< shots and rockets counted 0…4
    static constexpr float kFirstBomb = 0.5f;        ///< s into a flight the first bomb falls
    static constexpr float kBombGap = 0.5f;          ///< s between bombs
    static constexpr int kBombs = 5;                 ///< bombs of a flight
    static constexpr float kBombHeight = 5;          ///< units above it the bombs start
    static constexpr float kBombLife = 2;            ///< s a bomb lasts at the longest (past a gap)
    static constexpr float kFlight = 2.5f;           ///< s from take-off to "land"
    static constexpr float kAppearFrame = 0.1f;      ///< fraction of "appear" shown before it plays
    static constexpr float kFinishDelay = 5;         ///< s from the drops to the level's end
    static constexpr Vec2 kBlastCentre{0, -0.5f};    ///< units, middle of its death's blasts
    static constexpr Vec2 kBlastSpread{2.4f, 1.4f};  ///< units about it
    static constexpr int kBlasts = 7;
    static constexpr float kBlastGap = 0.3f;  ///< s

    // --- scheme ----------------------------------------------------------------------------
    int index = 1;
    AIPhase MiniBossPhase = AIPhase::None;
    AIAction MiniBossAction = AIAction::None;
    float remainingHP = 100;

    // --- references ------------------------------------------------------------------------
    Ref<Transform> firePoint4;  ///< the gun pod's muzzle; its own x axis is the shot's way
    Ref<Transform> firePoint5;  ///< the rocket rack
    TemplateName bullet;        ///< aimed shot (BulletEnemy)
    TemplateName rocket;        ///< RocketBigBoss0202
    TemplateName bomb;          ///< a bomb with a body, falling once dropped
    TemplateName coin;
    TemplateName silver;
    Ref<SkeletonAnimController> skeleton;
    Ref<MiniBossController> BigBoss02_02;

    // --- run-time state ----------------------------------------------------------------------
    float startPos = 0;  ///< x where it was made: one end of the glide and of the bomb zone
    float endPos = 0;    ///< startPos − 15: the other
    bool isAttack4 = false;
    bool isAttack5 = false;
    int indexAttack4 = 0;
    int indexAttack5 = 0;
    int indexBullet6 = 0;  ///< bombs dropped in the running flight
    int randomIndex = 0;   ///< kind of its drops: 0 coin, 1 silver
    BossLife life;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override;

    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;

    void PhaseLoop1(TrackEntry& entry);
    void PhaseLoop1();
    void PhaseLoop2(TrackEntry& entry);
    void PhaseLoop2();
    void PhaseLoop4();
    void RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3,
                      AnimCallback onEnd);
    void BossAction(AnimCallback onEnd);
    void RotateBoss();
    void CallBackEvent(TrackEntry& entry, const Event& e);
    void BossAttack4();
    void BossAttack5();
    Routine CreateTrapBoss01(float waitTime);
    Routine OnLand(float waitime, AnimCallback onEnd);
    void playerDamage();
    void DestroyGameobject(TrackEntry& entry);
    void DestroyGameobject();

    static const char* ActionName(AIAction action);

  private:
    bool Dying() const;
    /// The glide: to the far end of its path and back, `legs` legs of kGlideLeg s; its end
    /// runs the loop's next step.
    void Glide(int legs);
    AnimCallback Loop();
};

}  // namespace gunline
