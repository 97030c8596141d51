#pragma once
// Shield: stops the hero's bullets (tag "Bullet") that run into it; it takes no damage.

#include "platform/core/Component.h"

namespace gunline {

class Shield : public Behaviour {
    GUNLINE_COMPONENT(Shield)
  public:
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
