#pragma once
// WeakCollision: the one-way surface of a crumbling platform. While the hero is below it the
// surface is on "NoColision" and lets the hero through; once the hero is above it, it is on
// "JumpBoost" and holds.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class WeakCollision : public Behaviour {
    GUNLINE_COMPONENT(WeakCollision)
  public:
    float index = 0.9f;  ///< units: the surface holds once it is this far below the hero's y

    void describe(FieldVisitor& f) override;
    void Update() override;

  private:
};

}  // namespace gunline
