#pragma once
// BossManager: the fortress core, a stationary boss hurt only through its weak point (WeakPoint,
// which passes the hero's weapon damage to TakeDame). It does not follow the phase scheme: it
// runs one status check after another. Each health band (70, 50 and 30) fires a ring of bullets
// from the weak point once, in band order; otherwise it attacks by where the hero stands — a
// tri-shot while the hero's finger point is in a "RedBox" zone, its crusher dropped on a
// "BlueBox" zone, else a slow drift toward the hero — and checks again.
//
// Like every boss it waits hidden until its arena wakes it ("activeBoss"), and beaten it drops
// its coins and ends the level 5 s later (BossRules).

#include <string>

#include "bosses/BossBar.h"
#include "bosses/BossRules.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace gunline {

class SkeletonAnimController;

class BossManager : public Behaviour {
    GUNLINE_COMPONENT(BossManager)
  public:
    static inline Ref<BossManager> Instance;

    static constexpr float kScaleX = 10;  ///< horizontal scale magnitude (its art is drawn small)
    static constexpr float kScaleY = 20;  ///< vertical scale
    static constexpr float kBulletSpeed = 5;  ///< the SpeedBullet mailbox of both shots
    static constexpr float kMoveTime = 1;     ///< s of one drift step
    static constexpr float kCrusherLife = 3;  ///< s before a crusher that never landed is removed

    // --- tuning (template values) ---------------------------------------------------------
    float MaxHP = 100;
    float CurrentHP = 100;
    float DelayTimeCheckStatus = 1;  ///< s between an attack and the next status check
    int numSpinBullet = 8;
    int numTriShotBullet = 3;

    // --- references ------------------------------------------------------------------------
    Ref<SceneObject> weakPoint;  ///< carries a circle collider and WeakPoint
    Ref<Image> healthBarFill;    ///< made from barTemplate if empty
    AssetField<AssetKind::Template> barTemplate{"BossHealthBar"};
    std::string barTitle;
    TemplateName bullet;       ///< BulletController
    Ref<Transform> firePoint;  ///< the tri-shot's muzzle
    TemplateName deathObject;  ///< the crusher dropped on the blue zone
    Ref<Transform> blueBox;    ///< where the crusher starts
    Ref<SkeletonAnimController> skeleton;
    TemplateName coin{"Coin 1"}, silver{"Silver"};

    // --- run-time state --------------------------------------------------------------------
    int indexHP = 1;  ///< the next band whose spin shot is still to come (1…3)
    int randomIndex = 0;
    BossLife life;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    void TakeDame(float amount) { CurrentHP -= amount; }
    void UpdateHealthBoss();
    void SpinShoot();
    void BossAttack();
    void BossMove(float step);

  private:
    BossBar bar_;
    Routine ReopenWeakPoint(float after);
    void checkAfter(float seconds);
    void Die();
    void DestroyGameobject();
    void setWeakPointOpen(bool open);
    void fire(const Vec3& from, float rotationZ, float degrees);
};

}  // namespace gunline
