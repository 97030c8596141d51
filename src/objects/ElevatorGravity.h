#pragma once
// ElevatorGravity: a platform that sinks a step each time the hero lands on it: `speed` × the
// frame time per landing.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class ElevatorGravity : public Behaviour {
    GUNLINE_COMPONENT(ElevatorGravity)
  public:
    float speed = 24;  ///< units per second of a frame: the step is speed × frame time
    AssetField<AssetKind::Sound> fx_sink{"fx_platform_sink"};

    void describe(FieldVisitor& f) override;
    void OnCollisionEnter(const Collision& c) override;
};

}  // namespace gunline
