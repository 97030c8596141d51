#pragma once
// DeActiveObject: switches its object off `time` seconds after each time it is switched on (a
// pooled effect that puts itself back).

#include "platform/core/Component.h"

namespace gunline {

class DeActiveObject : public Behaviour {
    GUNLINE_COMPONENT(DeActiveObject)
  public:
    float time = 3;  ///< s on

    void describe(FieldVisitor& f) override;
    void OnEnable() override;
};

}  // namespace gunline
