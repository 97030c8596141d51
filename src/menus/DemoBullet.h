#pragma once
// DemoBullet: a shot of the shop's firing demo. It flies in a straight line at its velocity,
// in the units of the demo's stage (its parent), and never hits anything.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class DemoBullet : public Behaviour {
    GUNLINE_COMPONENT(DemoBullet)
  public:
    Vec2 velocity{0, 0};  ///< stage units/s

    void describe(FieldVisitor& f) override { GUNLINE_FIELD(f, velocity); }
    void Update() override;
};

}  // namespace gunline
