#pragma once
// ElevatorLayer: the one-way surface of a moving platform: "NoColision" while the hero is less
// than `index` above it (or below it), "JumpBoost" once the hero is that far above. It looks
// every frame.

#include "platform/core/Component.h"

namespace gunline {

class ElevatorLayer : public Behaviour {
    GUNLINE_COMPONENT(ElevatorLayer)
  public:
    float index = 0.9f;  ///< units: the platform holds once it is this far below the hero's y

    void describe(FieldVisitor& f) override;
    void Update() override;
};

}  // namespace gunline
