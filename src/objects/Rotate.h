#pragma once
// Rotate: turns its object about its y axis at 100° per second without end (a coin or a
// beacon seen spinning edge-on).

#include "platform/core/Component.h"

namespace gunline {

class Rotate : public Behaviour {
    GUNLINE_COMPONENT(Rotate)
  public:
    static constexpr float kSpeed = 100;  ///< degrees per second about y

    Vec3 angle;  ///< Euler angles, degrees

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
};

}  // namespace gunline
