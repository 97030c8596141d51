#pragma once
// NonMoveTrap: a hazard fixed in place (a spiked mine, a mace head). The hero dies on touching it.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class NonMoveTrap : public Behaviour {
    GUNLINE_COMPONENT(NonMoveTrap)
  public:
    AssetField<AssetKind::Sound> fx_hit{"fx_spike_hit"};

    void describe(FieldVisitor& f) override;
    void OnCollisionEnter(const Collision& c) override;
};

}  // namespace gunline
