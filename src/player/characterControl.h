#pragma once
// characterControl: a bare mover for trying out levels and art, not used by the hero. The
// axes move it, a released jump hops it.

#include "platform/core/Component.h"

namespace gunline {

class characterControl : public Behaviour {
    GUNLINE_COMPONENT(characterControl)
  public:
    float speed = 5;  ///< units/s at full tilt
    float hop = 5;    ///< impulse upward on a released jump

    void describe(FieldVisitor& f) override;
    void FixedUpdate() override;
};

}  // namespace gunline
