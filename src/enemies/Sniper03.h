#pragma once
// Sniper03: the grenadier. It stands on the floor under where it was placed and, while the
// hero is within Range horizontally, winds up an attack every 3 s of that time: "attack" for a
// near throw (numFarTileNormal units ahead) or "attack2" for a far one (numFarTileJump). The
// "shoot" event lobs a GrenadeSniper03 onto the floor there. It drops no coins.

#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SkeletonAnimation;
class SkeletonAnimController;
class TrackEntry;
struct Event;

class Sniper03 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Sniper03)
  public:
    static constexpr float kAttackEvery = 3;    ///< s of the hero in range between attacks
    static constexpr int kNearAbove = 50;       ///< a draw in [0, 99] above this throws near
    static constexpr float kPlaceProbe = 5;     ///< units, the floor search at start
    static constexpr float kLandingProbe = 10;  ///< units, the landing-point search
    static constexpr float kSpinTo = 1060;      ///< degrees the grenade turns in flight…
    static constexpr float kSpinTime = 2;       ///< …over this many s
    static constexpr float kArcHeight = 6;      ///< units above the line of its throw
    static constexpr float kFlightTime = 1.2f;  ///< s

    // --- tuning --------------------------------------------------------------------------
    float Range = 10;          ///< units of horizontal distance within which it attacks
    int numFarTileNormal = 4;  ///< units ahead of a near throw
    int numFarTileJump = 7;    ///< units ahead of a far throw
    int MaxHealthEnemy = 200;  ///< before the difficulty multiplier
    LayerMask layerMask;       ///< floors, for placement and landing points
    LayerMask layerPlayer;     ///< the hero's layer for the blast test

    // --- references ------------------------------------------------------------------------
    AssetField<AssetKind::Template> bullet;  ///< the grenade, carrying GrenadeSniper03
    AssetField<AssetKind::Template> effect;  ///< left where it died
    Ref<SkeletonAnimation> sniper;           ///< tinted by the hit flash
    Ref<SkeletonAnimController> skeleton;
    Ref<Transform> attackPoint;  ///< where grenades leave the hand

    // --- run-time state ------------------------------------------------------------------------
    float time = 0;          ///< s of the hero in range since the last attack
    bool isAttack2 = false;  ///< the attack in progress is the far throw
    bool isDie = false;
    int CurrentHealthEnemy = 0;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override {
        return {{"idle", "attack", "attack2", "dead"}, {"shoot"}};
    }

    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;

    /// The difficulty rule; this kind also sets its current health here.
    void CheckLevelHealthEnemy();
    void playerDamage();
    void CallBackEvent(TrackEntry& entry, const Event& e);
    void RotateSniper();
    void SniperDead();
    void DestroyEnemy(TrackEntry& entry);
    /// Lobs a grenade onto the floor `numTileX` units along x (negative: toward −x).
    void createBullet(int numTileX);
    void MiniBossHealth();
    void MiniBossTakeDame(int amount) { CurrentHealthEnemy -= amount; }
    /// The attack a draw r in [0, 99] picks: "attack" (near) above kNearAbove, else "attack2".
    void SniperShoot(int r);

  private:
    void PlaceOnFloor();
};

}  // namespace gunline
