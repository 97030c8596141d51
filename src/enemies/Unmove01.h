#pragma once
// Unmove01: the fixed gunner. Every FireRate seconds, hero near or not, it plays "shoot" and
// sends a shot sliding BulletRange units along x over SpeedBullet seconds; the shot is a tagged
// enemy bullet that the hero's own contact handler turns into a death, gone after TimingBullet
// seconds. It never turns to the hero: its art faces the way its shots go. Its health scales
// with the difficulty; its death counts as a kill, plays "dead" and then scatters 3 coins or 3
// silver coins (even odds) between it and the hero.
//
// Its animations go through PlayAnim, which holds still while the hero is dead: one killed then
// stays, dead and silent, without its drops.

#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SkeletonAnimController;
class TrackEntry;

class Unmove01 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Unmove01)
  public:
    static constexpr int kDrops = 3;

    // --- tuning ------------------------------------------------------------------------
    float BulletRange = -12;   ///< signed units of x the shot slides (negative: to the left)
    float SpeedBullet = 2;     ///< s the slide takes
    float TimingBullet = 2;    ///< s the shot lives
    float FireRate = 2;        ///< s between shots
    int MaxHealthEnemy = 150;  ///< before the difficulty (EnemyRules)
    float dropPush = 80;       ///< units of force per step of the drops' push
    float dropRise = 0.2f;     ///< units per step of the drops' height above the gunner

    // --- references ------------------------------------------------------------------------
    AssetField<AssetKind::Template> bullet;
    AssetField<AssetKind::Template> coin;    ///< "Coin 1", loaded at creation
    AssetField<AssetKind::Template> silver;  ///< "Silver"
    AssetField<AssetKind::Template> copper;  ///< "Copper", never dropped
    Ref<Transform> firePoint;
    Ref<SkeletonAnimController> playerSkeleton;
    AssetField<AssetKind::Sound> deathSound;  ///< as it falls

    // --- run-time state ------------------------------------------------------------------------
    float NextFire = 0;  ///< game time of the next shot
    int CurrentHealthEnemy = 0;
    bool isDie = false;
    int randomIndex = 0;  ///< the drop drawn at death: 0 coins, 1 silver

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override { return {{"idle", "shoot", "dead"}, {}}; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;

    void playerDamage();
    /// The drops, then the gunner goes ("dead" completes).
    void DesTroyUnMove(TrackEntry& entry);

  private:
    void Shoot();
};

}  // namespace gunline
