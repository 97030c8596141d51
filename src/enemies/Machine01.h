#pragma once
// Machine01: the turret. While the hero is inside its sight zone (a ChildTrigger below it), it
// turns its barrel toward the hero every FireRate seconds, taking RotationSpeed seconds for the
// turn, and fires a BulletEnemy along the muzzle's up axis when the turn ends. Its health is
// the template's on every difficulty and it has no hit flash; its death counts as a kill,
// bursts into 3 coins or 3 silver coins (even odds), shows the blast and removes it at once.
// A turret killed while its barrel turns fires nothing more: the turn dies with it.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Machine01 : public Behaviour {
    GUNLINE_COMPONENT(Machine01)
  public:
    static constexpr int kCoinBurst = 3;                               ///< drops at death
    static constexpr const char* kBlastEffect = "EffBulletColEnemy4";  ///< pooled, at death

    // --- tuning ------------------------------------------------------------------------
    int hp = 115;                ///< not scaled by the difficulty
    float Speed = 6;             ///< units/s of its shots
    float ActiveTime = 0;        ///< held
    float RotationSpeed = 0.3f;  ///< s the barrel takes to turn toward the hero
    float rotationOffset = -90;  ///< degrees added to the aim (the barrel art points up)
    float FireRate = 1.5f;       ///< s between shots

    // --- references ------------------------------------------------------------------------
    AssetField<AssetKind::Template> bullet;  ///< a BulletEnemy
    AssetField<AssetKind::Template> coin;
    AssetField<AssetKind::Template> silver;
    AssetField<AssetKind::Template> copper;  ///< never dropped
    AssetField<AssetKind::Template> effect;  ///< the wreck's explosion, left behind at death
    AssetField<AssetKind::Sound> deathSound;
    Ref<Transform> machine;    ///< the barrel that turns
    Ref<Transform> firePoint;  ///< muzzle; shots leave along its up axis
    Ref<Transform> endPoint;   ///< held

    // --- run-time state ------------------------------------------------------------------------
    bool isAttack = false;  ///< the hero is inside the sight zone
    float NextFire = 0;     ///< game time of the next allowed shot
    Ref<Transform> child;   ///< the first child, taken at creation
    bool isDie = false;
    int randomIndex = 0;  ///< the drop drawn at death: 0 coins, 1 silver

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void OnMessage(const Message& m) override;

    void setAttack(bool flag) { isAttack = flag; }
    void playerDamage();

  protected:
    /// The shot along the muzzle's up axis, when the barrel's turn ends.
    void Fire();
    /// What the turret leaves and takes with it: burst, blast, kill count, removal.
    void Die();
};

}  // namespace gunline
