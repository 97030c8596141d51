#pragma once
// Boss02_01: the siege crawler, first form of the second boss. It stands where it was placed
// and loops one eight-step table (no health bands) of idles, straight cannon shots, mortar
// bombs that burst into eight bullets and shells that fall from the top of their arc; each
// attack fires on its animation's event ("attack1", "attack2", "attack3"). Touching it kills the
// hero. At 0 health it plays "die" and, 4 s after that ends, gives way — once — to its second
// form (Boss02_02) 4 units higher: no drops, no clear, no end of the level.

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

class Boss02_01 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Boss02_01)
  public:
    enum class AIPhase { None, Phase1 };
    enum class AIAction { None, Idle, Attack1, Attack2, Attack3, Die };

    /// A step of the loop: the action for a draw c ≤ a, and the one otherwise (b is −1
    /// throughout, so the middle action never comes).
    struct Step {
        int a;
        AIAction first;
        AIAction otherwise;
    };
    /// Steps 1…8; step n leads to n + 1, step 8 back to 1.
    static constexpr std::array<Step, 8> kPhaseLoop1{{
        {100, AIAction::Idle, AIAction::Idle},
        {70, AIAction::Attack1, AIAction::Attack2},
        {80, AIAction::Idle, AIAction::Attack2},
        {70, AIAction::Attack2, AIAction::Idle},
        {100, AIAction::Idle, AIAction::Idle},
        {60, AIAction::Attack3, AIAction::Attack1},
        {80, AIAction::Idle, AIAction::Attack2},
        {100, AIAction::Attack3, AIAction::Attack3},
    }};

    static constexpr float kHideDelay = 0.1f;      ///< s after its first frame it hides
    static constexpr float kShotSpeed = -6.8f;     ///< units/s along x of a cannon shot
    static constexpr float kShotRise = 0.3f;       ///< units/s up of every second shot
    static constexpr float kShotRange = 16;        ///< units
    static constexpr int kShotCycle = 5;           ///< shots counted 0…4, then again
    static constexpr float kBombPower = 3;         ///< units of the mortar's arc
    static constexpr float kBombFlight = 1;        ///< s
    static constexpr float kBombNear = 1.5f;       ///< units from the hero that burst it early
    static constexpr float kBurstRangeNear = 10;   ///< units, fragments of an early burst
    static constexpr float kBurstRangeLanded = 6;  ///< units, fragments of a landed one
    static constexpr float kFragmentSpeed = 6;     ///< units/s
    static constexpr int kFragments = 8;           ///< 45° apart, the first straight up
    static constexpr float kShellApexY = 8;        ///< world y of the shell's arc top
    static constexpr float kShellAhead = 3;        ///< units before the hero / the boss
    static constexpr float kShellPower = 3;        ///< units of its arc
    static constexpr float kShellFlight = 1;       ///< s
    static constexpr float kChangeDelay = 4;       ///< s from the end of "die" to form two
    static constexpr float kSecondFormLift = 4;    ///< units above it the second form comes
    static constexpr const char* kBurst = "EffBulletColEnemy4";
    static constexpr Vec2 kBlastCentre{0, 2.4f};     ///< units, middle of its death's blasts
    static constexpr Vec2 kBlastSpread{2.6f, 1.8f};  ///< units about it
    static constexpr int kBlasts = 6;
    static constexpr float kBlastGap = 0.3f;  ///< s

    // --- scheme ----------------------------------------------------------------------------
    int index = 1;
    AIPhase MiniBossPhase = AIPhase::None;
    AIAction MiniBossAction = AIAction::None;
    float remainingHP = 100;
    int indexAttack1 = 0;  ///< straight shots, 0…4

    // --- references ------------------------------------------------------------------------
    Ref<Transform> firePoint1;  ///< the cannon's muzzle
    Ref<Transform> firePoint2;  ///< the mortar's
    Ref<Transform> firePoint3;  ///< the shell pod's
    TemplateName bullet01;      ///< straight shot, also a burst's fragment (BulletEnemy)
    TemplateName bullet02;      ///< the mortar bomb
    TemplateName bullet03;      ///< the shell (Bullet3BigBos0201)
    TemplateName Boss02_02;     ///< the second form
    Ref<SkeletonAnimController> skeleton;
    Ref<MiniBossController> BigBoss02_01;

    // --- run-time state ----------------------------------------------------------------------
    BossLife life;
    bool isChanging = false;  ///< the second form is on its way

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override;

    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;
    void OnCollisionEnter(const Collision& c) override;

    void activeBoss();
    void PhaseLoop1(TrackEntry& entry);
    void PhaseLoop1();
    void RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3,
                      AnimCallback onEnd);
    void BossAction(AnimCallback onEnd);
    void CallBackEvent(TrackEntry& entry, const Event& e);
    void BossAttack1();
    void BossAttack2();
    void BossAttack3();
    void playerDamage();
    void DestroyGameobject(TrackEntry& entry);
    Routine createBoss0202();

    static const char* ActionName(AIAction action);

  private:
    SkeletonAnimation* tint() const;
};

}  // namespace gunline
