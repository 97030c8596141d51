#pragma once
// ElevatorVer: a platform that rides to the world height `Distance` in 1 s and back, forever.

#include "platform/core/Component.h"

namespace gunline {

class ElevatorVer : public Behaviour {
    GUNLINE_COMPONENT(ElevatorVer)
  public:
    static constexpr float kRideTime = 1;  ///< s one way

    float Distance = 0;  ///< world y of the far end (units)

    void describe(FieldVisitor& f) override;
    void Start() override;
};

}  // namespace gunline
