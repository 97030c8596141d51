#pragma once
// Spike01: a row of spikes. The hero dies on touching it.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class Spike01 : public Behaviour {
    GUNLINE_COMPONENT(Spike01)
  public:
    AssetField<AssetKind::Sound> fx_hit{"fx_spike_hit"};

    void describe(FieldVisitor& f) override;
    void OnCollisionEnter(const Collision& c) override;
};

}  // namespace gunline
