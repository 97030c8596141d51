#pragma once
// MoveXYTrap: a saw blade that slides `distance` out along x (or y) and back, forever, making
// ten turns clockwise on each trip out and back. Its first trip waits DelayTime; the loops
// follow one another without a pause. The hero dies on touching its trigger.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class MoveXYTrap : public Behaviour {
    GUNLINE_COMPONENT(MoveXYTrap)
  public:
    static constexpr float kTurns = -3600;  ///< degrees per trip out and back (clockwise)

    bool isVertical = false;
    float distance = 3;   ///< units out from the start
    float duration = 1;   ///< s one way
    float DelayTime = 0;  ///< s before the first trip
    AssetField<AssetKind::Sound> fx_hit{"fx_blade_hit"};

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
