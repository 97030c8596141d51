#pragma once
// CheckActiveTrue: switches the level's next segment on when the hero reaches it. It acts
// once: then its box collider goes off. Past the last segment it switches nothing.

#include "platform/core/Component.h"

namespace gunline {

class CheckActiveTrue : public Behaviour {
    GUNLINE_COMPONENT(CheckActiveTrue)
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
