#pragma once
// Ground04: the boomerang troop. It stands where it lands and swings every FireRate seconds
// while the hero is within DistanceBoomerang horizontally. The throw itself, and what it hurts,
// is in its template's "attack" animation and child objects. It does not flash when hit.

#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class SkeletonAnimation;

class Ground04 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Ground04)
  public:
    // --- tuning --------------------------------------------------------------------------
    float FireRate = 2;           ///< s between swings
    float DistanceBoomerang = 8;  ///< units of horizontal reach
    int MaxHealthEnemy = 200;     ///< before the difficulty multiplier
    float remainingHP = 0;        ///< held
    float Duration = 0;           ///< held
    float GroundProbe = 5;        ///< units, the floor search at start

    // --- references ------------------------------------------------------------------------
    AssetField<AssetKind::Template> boomerang;  ///< held; the throw is part of "attack"
    Ref<SkeletonAnimation> skeleton;

    // --- run-time state ------------------------------------------------------------------------
    float NextFire = 0;  ///< game time of the next allowed swing
    int CurrentHealthEnemy = 0;
    bool isDie = false;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override { return {{"idle", "attack", "die"}, {}}; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnMessage(const Message& m) override;

    /// The difficulty rule; this troop also sets its current health here.
    void CheckLevelHealthEnemy();
    void playerDamage();
    /// Subtracts `amount` without condition; no death check.
    void MiniBossTakeDame(int amount) { CurrentHealthEnemy -= amount; }
    void Attack();

  private:
    void CheckDie();
};

}  // namespace gunline
