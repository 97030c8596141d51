#pragma once
// DestroyObj: destroys its object once `timer` seconds of game time have passed.

#include "platform/core/Component.h"

namespace gunline {

class DestroyObj : public Behaviour {
    GUNLINE_COMPONENT(DestroyObj)
  public:
    float timer = 0.5f;  ///< s left

    void describe(FieldVisitor& f) override;
    void Update() override;
};

}  // namespace gunline
