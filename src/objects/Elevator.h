#pragma once
// Elevator: a platform on a tween. It waits DelayTime, rides `distance` along y (or x) in
// `duration`, waits DelayTime, rides back, and starts over without end: one loop takes
// 2 × duration + DelayTime, the first trip starting DelayTime after it first runs. Carrying the
// hero is MoveOnTouch's work, its one-way surface ElevatorLayer's.

#include "platform/core/Component.h"

namespace gunline {

class Elevator : public Behaviour {
    GUNLINE_COMPONENT(Elevator)
  public:
    bool isVertical = true;
    float distance = 4;       ///< units out from the start (negative: down or left)
    float duration = 2;       ///< s one way
    float DelayTime = 0.25f;  ///< s of rest at each end

    void describe(FieldVisitor& f) override;
    void Start() override;
};

}  // namespace gunline
