#pragma once
// DeathObject: a damage volume. The hero who enters it loses one life without dying (no death
// animation, no revive); the lives never go below 0, in memory or in the store. While the hero
// is invulnerable ("NoDie") or dead the volume takes nothing.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class DeathObject : public Behaviour {
    GUNLINE_COMPONENT(DeathObject)
  public:
    static constexpr int kDamage = 1;  ///< lives per entry
    AssetField<AssetKind::Sound> fx_hit{"fx_spike_hit"};

    void describe(FieldVisitor& f) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
