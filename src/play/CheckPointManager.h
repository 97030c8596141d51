#pragma once
// CheckPointManager: a revive point. The first time the hero passes, the point 8 units above
// where it crossed is added to the hero's checkpoints (the hero drops in when it revives).

#include "platform/core/Component.h"

namespace gunline {

class Collider;

class CheckPointManager : public Behaviour {
    GUNLINE_COMPONENT(CheckPointManager)
  public:
    static constexpr float kDropHeight = 8;  ///< units above the crossing

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
