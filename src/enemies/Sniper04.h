#pragma once
// Sniper04: the rifleman. While the hero is within BulletRange horizontally it turns toward
// the hero and plays "shoot" every FireRate seconds; the animation's "shoot" event fires a
// BulletEnemy straight ahead at BulletSpeed. Its health is the template's on every difficulty,
// its death counts no kill, and it bursts into 3 coins or 3 silver coins, even odds.
//
// Its animations go through PlayAnim, which holds still while the hero is dead: one killed then
// stays, dead and silent, without its burst.

#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SkeletonAnimation;
class SkeletonAnimController;
class TrackEntry;
struct Event;

class Sniper04 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Sniper04)
  public:
    static constexpr int kCoinBurst = 3;  ///< drops of the death burst

    // --- tuning --------------------------------------------------------------------------
    float FireRate = 2;           ///< s between shots
    float BulletRange = 8;        ///< units of horizontal distance within which it shoots
    float BulletSpeed = 6;        ///< units/s
    int MaxHealthEnemy = 300;     ///< not scaled by the difficulty
    float TimeDestroyBullet = 0;  ///< held

    // --- references ------------------------------------------------------------------------
    AssetField<AssetKind::Template> bullet;  ///< a BulletEnemy
    AssetField<AssetKind::Template> coin;
    AssetField<AssetKind::Template> silver;
    AssetField<AssetKind::Template> copper;  ///< never dropped
    Ref<SkeletonAnimation> sniper;           ///< tinted by the hit flash
    Ref<SkeletonAnimController> SniperSkeleton;
    Ref<Transform> FirePoint;  ///< muzzle

    // --- run-time state ------------------------------------------------------------------------
    float NextFire = 0;     ///< game time of the next allowed shot
    bool isAttack = false;  ///< held
    bool isDie = false;
    int randomIndex = 0;  ///< the drop drawn at death: 0 coins, 1 silver
    int CurrentHealthEnemy = 0;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override {
        return {{"idle", "shoot", "die"}, {"shoot"}};
    }

    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;

    void playerDamage();
    void CallBackEvent(TrackEntry& entry, const Event& e);
    void SniperShoot();
    void RotateSniper();
    void SniperDead();
    void DestroyGameobject(TrackEntry& entry);
    void MiniBossHealth();
    void MiniBossTakeDame(int amount) { CurrentHealthEnemy -= amount; }
};

}  // namespace gunline
