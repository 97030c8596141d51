#pragma once
// ElevatorHorzi: a platform on a kinematic body that drives along x at `Speed` and turns round
// whenever its wall check (a circle at `WallCheck`) touches a wall. Its art faces the way it
// drives: scale (0.5, 0.5, 0.5) while it drives left (`moveRight`, as the field has always
// been named), (−0.5, 0.5, 0.5) while it drives right; the wall check sits at its front.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;

class ElevatorHorzi : public Behaviour {
    GUNLINE_COMPONENT(ElevatorHorzi)
  public:
    static constexpr float kArtScale = 0.5f;

    float Speed = 2;  ///< units/s
    Ref<Transform> WallCheck;
    float WallCheckRadius = 0.2f;  ///< units
    bool moveRight = true;         ///< true: driving towards −x
    bool hittingWall = false;
    LayerMask WhatIsWall;
    Ref<RigidBody> rigidbody2D;

    void describe(FieldVisitor& f) override;
    void Update() override;
};

}  // namespace gunline
