#pragma once
// Terminator: the last boss, a walking war robot. It sweeps the floor with a low beam (shoot1),
// fires a high beam (shoot2), releases a radial burst of bullets at its skeleton's "shoot2" event
// (shoot3), walks toward the hero, and raises its armour for a moment. Its loop is driven by the
// chooser: every action ends in choosePhaseLoopCallBack (or IdleDone after a walk), which runs
// one step of Phase 2 while its health is at least 30 %, else of Phase 3; the step counter is
// shared by both. The beams' hit boxes follow the beams drawn in its skeleton
// (BoundingBoxFollower `bound1`…`bound3`).

#include <string>

#include "bosses/BossRules.h"
#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class BoundingBoxFollower;
class MiniBossController;
class RigidBody;
class SkeletonAnimController;
class TrackEntry;
struct Event;

class Terminator : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Terminator)
  public:
    enum class AIAction { None, Idle, Appear, Move_forward, Shoot1, Shoot2, Shoot3, Armor, Die };
    static const char* ActionName(AIAction a);

    /// One step of a phase loop: the three-way draw.
    struct Step {
        int a, b;
        AIAction first, middle, otherwise;
    };
    static const Step kPhase2Steps[6];
    static const Step kPhase3Steps[8];

    static constexpr float kScale = 1.2f;          ///< the magnitude of its scale
    static constexpr float kWalkSpeed = 2;         ///< units/s
    static constexpr float kShieldTime = 0.7f;     ///< s the armour shows
    static constexpr float kBurstDistance = 7.6f;  ///< units a burst bullet flies

    // --- tuning (template values) ---------------------------------------------------------
    float Speed = 4;          ///< units/s of the burst bullets
    int NumBulletShoot3 = 8;  ///< bullets per burst
    float DistanceMove = 4;   ///< units of one walk

    // --- scheme ------------------------------------------------------------------------------
    int index = 1;
    AIAction MiniBossAction = AIAction::None;
    Ref<MiniBossController> BossTerminator;
    Ref<SkeletonAnimController> skeleton;
    TemplateName coin{"Coin 1"}, silver{"Silver"};
    int randomIndex = 0;
    float remainingHP = 100;

    // --- its own -----------------------------------------------------------------------------
    TemplateName bullet;
    Ref<Transform> firePointShoot3;
    Ref<SkeletonAnimController> shield;
    Ref<SceneObject> shieldObject;
    Ref<BoundingBoxFollower> bound1, bound2, bound3;
    Ref<RigidBody> rigidBody;
    std::string appear = "appear", idle = "idle", move_forward = "move", shoot1 = "shoot1",
                shoot2 = "shoot2", shoot3 = "shoot3", armor = "armor", die = "die";
    bool isActivePhase = false;
    BossWalk walk;              ///< isMoving, pos0x, timeCountingRun (and its velocity)
    bool armorPending = false;  ///< an armour action whose loop has not gone on yet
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
    void IdleDone(TrackEntry* trackEntry);
    void choosePhaseLoop();
    void choosePhaseLoopCallBack(TrackEntry* trackEntry);
    void RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3);
    void BossAction();
    void HideShield();
    void RotateBoss();
    void playerDamage();
    void CreateBulletForShoot3(int numBullet);
    void CallBackEvent(TrackEntry& entry, const Event& e);
    void DestroyGameobject(TrackEntry* trackEntry);

  private:
    void runStep(const Step* table, int steps);
    void endWalk();
    void onArmorDone();
    int tracedPhase_ = 0;
};

}  // namespace gunline
