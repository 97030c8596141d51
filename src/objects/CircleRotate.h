#pragma once
// CircleRotate: an arm that turns about its pivot without end, `angle` degrees every 6 s, and
// keeps its first child (the mace at its end) upright while it turns. The harm is done by the
// child's own hazard.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class CircleRotate : public Behaviour {
    GUNLINE_COMPONENT(CircleRotate)
  public:
    static constexpr float kLoopTime = 6;  ///< s per `angle`

    Ref<Transform> Circle;      ///< the rotating arm
    Ref<Transform> CircleTrap;  ///< the mace; held for the template, not read
    float angle = -360;         ///< degrees per loop (negative: clockwise)

    void describe(FieldVisitor& f) override;
    void Start() override;

  private:
    void KeepUpright();
};

}  // namespace gunline
