#pragma once
// The hands of the third boss's gantry (Boss03_01). A hand hangs from the rail and patrols it
// between the gantry's two ends at 3 units/s, reversing at each end (put back exactly on the end
// it crossed), and every 2–5 s (drawn afresh after each strike) stops to strike: "attack", then
// "attack_to_idle", then "idle" and on. Its hit box is template data (a trigger that follows the
// claw). It takes 500 damage on every difficulty; at 0 it stops, bursts five times over 1.5 s,
// tells its gantry (handExplode) and rises out of the arena.
//
// HandRocketMachineBigBoss03 strikes sideways toward the hero ("L_attack" or "R_attack");
// HandHammer waits still until its gantry releases it, says "attacktoidle" after a strike, and
// only the gantry's clear (a hit of exactly kClearDamage) breaks it.

#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Boss03_01;
class SkeletonAnimController;
class TrackEntry;
struct Event;

class HandMachineBigBoss03 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(HandMachineBigBoss03)
  public:
    static constexpr float kPatrolSpeed = 3;     ///< units/s along the rail
    static constexpr float kCycleMin = 2;        ///< s between strikes, at the least…
    static constexpr float kCycleMax = 5;        ///< …and at the most
    static constexpr int kRightwardAtMost = 50;  ///< a draw 0…99 up to this starts rightward
    static constexpr int kBursts = 5;            ///< bursts of its explosion…
    static constexpr float kBurstGap = 0.3f;     ///< …this many s apart
    static constexpr float kRiseTo = 15;         ///< local y it rises to when broken…
    static constexpr float kRiseTime = 2;        ///< …over this many s
    static constexpr const char* kBurst = "EffBulletColEnemy4";
    static constexpr const char* kStrikeEvent = "hit";  ///< the moment a strike lands

    // --- tuning --------------------------------------------------------------------------
    int HP = 500;  ///< health; not scaled by difficulty

    // --- references ------------------------------------------------------------------------
    Ref<Boss03_01> boss;                   ///< the gantry it hangs from
    Ref<SkeletonAnimController> skeleton;  ///< its own skeleton
    Ref<Transform> enemyHealthBar;         ///< its bar: x scale 0…1 from the left end
    Ref<Transform> mTransform;

    // --- run-time state ----------------------------------------------------------------------
    int currentHP = 0;
    float dir = 1;             ///< patrol direction, ±1
    float time = 0;            ///< s of patrol since the last strike
    float timeCycle = 0;       ///< s of patrol before the next strike
    bool isAttacking = false;  ///< striking, waiting or broken: no patrol
    bool isExploding = false;  ///< broken: no patrol, no release, no more hits

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override;

    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;

    void setAtking(bool flag);
    virtual void atkAnim();
    virtual void callbackAtk(TrackEntry& entry);
    void callbackAtkToIdle(TrackEntry& entry);
    void CallBackEvent(TrackEntry& entry, const Event& e);
    virtual void playerDamage();

  protected:
    /// The hand's own start: health, direction, idle and the first strike's wait.
    void SetUpHand();
    /// Breaks the hand: it stops for good and its explosion starts.
    void Break();
    void ShowHealth();
    Routine explosionEff();
};

class HandRocketMachineBigBoss03 : public HandMachineBigBoss03 {
    GUNLINE_COMPONENT(HandRocketMachineBigBoss03)
  public:
    AnimationNeeds requiredAnimations() const override;
    void atkAnim() override;
};

class HandHammer : public HandMachineBigBoss03 {
    GUNLINE_COMPONENT(HandHammer)
  public:
    static constexpr int kClearDamage = 20000;  ///< the one hit that breaks it

    AnimationNeeds requiredAnimations() const override;
    void Start() override;
    void callbackAtk(TrackEntry& entry) override;
    void playerDamage() override;
};

}  // namespace gunline
