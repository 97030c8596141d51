#pragma once
// BossFightCheckpoint: moves the rail's left limit to this point once the hero has passed, so
// the camera never scrolls back behind it.

#include "platform/core/Component.h"

namespace gunline {

class Collider;

class BossFightCheckpoint : public Behaviour {
    GUNLINE_COMPONENT(BossFightCheckpoint)
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
