#pragma once
// Sniper01: the gunman on a post. It faces the hero every frame and, while the hero is inside
// its own trigger or its SniperChildTrigger zone, plays "attack" every FireRate seconds; the
// animation's "shoot" event sends a shot sliding BulletRange units along x. Killed, it bursts
// into 5 coins once, plays "dead" and leaves its effect behind.

#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SkeletonAnimation;
class SkeletonAnimController;
class TrackEntry;
struct Event;

class Sniper01 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Sniper01)
  public:
    static constexpr int kCoinBurst = 5;  ///< coins of the death burst

    // --- tuning --------------------------------------------------------------------------
    float FireRate = 2;        ///< s between shots
    float BulletSpeed = 1.2f;  ///< s a shot takes for its whole travel
    int MaxHealthEnemy = 100;  ///< before the difficulty multiplier

    // --- references ------------------------------------------------------------------------
    AssetField<AssetKind::Template> bullet;  ///< a shot tagged "BulletEnemy"
    AssetField<AssetKind::Template> effect;  ///< left where it died
    AssetField<AssetKind::Template> coin;    ///< "Coin 1", loaded at creation
    AssetField<AssetKind::Template> silver;  ///< "Silver", loaded at creation; never dropped
    AssetField<AssetKind::Template> copper;  ///< "Copper", loaded at creation; never dropped
    Ref<SkeletonAnimation> sniper;           ///< tinted by the hit flash
    Ref<SkeletonAnimController> SniperSkeleton;
    Ref<SkeletonAnimController> shieldSkeleton;  ///< held
    Ref<Transform> Firepoint;                    ///< muzzle

    // --- run-time state ------------------------------------------------------------------------
    float BulletRange = -10;  ///< signed travel of the next shot, set each frame by the facing
    float NextFire = 0;       ///< game time of the next allowed shot
    bool isAttack = false;    ///< the hero is inside a detection zone
    bool isDie = false;
    int indexDie = 0;  ///< deaths processed
    int CurrentHealthEnemy = 0;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override {
        return {{"idle", "attack", "dead"}, {"shoot"}};
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnMessage(const Message& m) override;

    /// A detection zone saw the hero come in (true) or go out (false).
    void SetHeroInSight(bool inside) { isAttack = inside; }
    void playerDamage();
    void CallBackEvent(TrackEntry& entry, const Event& e);
    virtual void SniperShoot();
    void SniperDead();
    void RotateSniper();
    void DestroyGameObject(TrackEntry& entry);
    void CheckLevelHealthEnemy();
    /// The death step when health is 0 or less.
    void MiniBossHealth();
    /// Subtracts `amount` without a check.
    void MiniBossTakeDame(int amount) { CurrentHealthEnemy -= amount; }

  protected:
    /// The fields both straight-shot kinds share; `muzzleName` is what each calls its muzzle.
    void describeShared(FieldVisitor& f, const char* muzzleName);
    /// Subscribes CallBackEvent to SkeletonEventBoss, once.
    void SubscribeShoot();
    /// The difficulty rule and full health; Sniper02 stops here, this kind also subscribes.
    void StartShared();
};

}  // namespace gunline
