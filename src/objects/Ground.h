#pragma once
// Ground: a one-way ground tile or plank. One frame after each frame's look at the hero it
// takes the layer "NoColision" while the hero is less than `index` above it (or below it), and
// "Ground" once the hero is that far above: the hero jumps up through it and lands on it.

#include "platform/core/Component.h"

namespace gunline {

class Ground : public Behaviour {
    GUNLINE_COMPONENT(Ground)
  public:
    float index = 0.9f;  ///< units: the tile holds once it is this far below the hero's y

    void describe(FieldVisitor& f) override;
    void OnEnable() override;

  private:
    Routine FollowHero();
};

}  // namespace gunline
