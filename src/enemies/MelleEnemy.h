#pragma once
// MelleEnemy: the hit side of a walking troop. Each "playerDamage" shows the damage number and
// the flash, then takes the hero's damage off the controller's health while any is left.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class EnemyController;
class SkeletonAnimation;

class MelleEnemy : public Behaviour {
    GUNLINE_COMPONENT(MelleEnemy)
  public:
    /// Set: the troop strikes in melee. Clear: it kills by touch.
    bool isGround01 = false;
    bool IsDetect = false;  ///< held

    Ref<SkeletonAnimation> ground01;  ///< tinted by the hit flash
    Ref<EnemyController> melle;       ///< whose health a hit reduces
    AssetField<AssetKind::Template> DameTxt{"DameTxt"};

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnMessage(const Message& m) override;

    void playerDamage();
    /// The floating damage number near `pos`.
    void addEffectTextDamage(Vec2 pos);
};

}  // namespace gunline
