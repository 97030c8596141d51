#pragma once
// FingerPoint: the hero's small trigger that tells the boss fights whether the hero stands in
// their red or blue attack zone.

#include "platform/core/Component.h"

namespace gunline {

class FingerPoint : public Behaviour {
    GUNLINE_COMPONENT(FingerPoint)
  public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace gunline
