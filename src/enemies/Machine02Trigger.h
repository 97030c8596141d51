#pragma once
// Machine02Trigger: the flame of a flame vent. The hero touching it dies (while it can be hurt).

#include "platform/core/Component.h"

namespace gunline {

class Machine02Trigger : public Behaviour {
    GUNLINE_COMPONENT(Machine02Trigger)
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
