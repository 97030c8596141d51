#pragma once
// CircleTrap: a spinning blade. It makes one clockwise turn when it first runs (a wind-up,
// not repeated) and kills the hero who touches its trigger.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class CircleTrap : public Behaviour {
    GUNLINE_COMPONENT(CircleTrap)
  public:
    static constexpr float kTurn = -360;   ///< degrees, relative
    static constexpr float kTurnTime = 1;  ///< s
    AssetField<AssetKind::Sound> fx_hit{"fx_blade_hit"};

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
