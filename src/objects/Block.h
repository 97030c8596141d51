#pragma once
// Block: a solid piece that destroys the hero's bullets (tag "Bullet") that hit it; it takes no
// damage.

#include "platform/core/Component.h"

namespace gunline {

class Block : public Behaviour {
    GUNLINE_COMPONENT(Block)
  public:
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
