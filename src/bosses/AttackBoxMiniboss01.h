#pragma once
// AttackBoxMiniboss01: a mini-boss's strike box that leaves an impact where it kills: the hero
// (tag "Player", on layer "Player") entering it dies, and `Impact01` (a bullet's strike, when
// IsBullet01) or `Impact02` shows at the hero's local position for 0.5 s.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class AttackBoxMiniboss01 : public Behaviour {
    GUNLINE_COMPONENT(AttackBoxMiniboss01)
  public:
    static constexpr float kImpactTime = 0.5f;  ///< s the impact stays

    bool IsBullet01 = false;
    AssetField<AssetKind::Template> Impact01;
    AssetField<AssetKind::Template> Impact02;

    void describe(FieldVisitor& f) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
