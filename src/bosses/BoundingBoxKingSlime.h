#pragma once
// BoundingBoxKingSlime: the hit box under the king slime where it lands from a teleport. The
// slime switches it on for a moment; the hero inside it then, while it can be hurt, dies.

#include "platform/core/Component.h"

namespace gunline {

class BoundingBoxKingSlime : public Behaviour {
    GUNLINE_COMPONENT(BoundingBoxKingSlime)
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
