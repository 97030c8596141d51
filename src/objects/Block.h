#pragma once
// Block: a solid piece that stops the hero's projectiles that hit it (tagged "Bullet" or on the
// hero's projectile layer); it takes no damage. A pooled shot goes back to its pool.

#include "platform/core/Component.h"

namespace gunline {

class Block : public Behaviour {
    GUNLINE_COMPONENT(Block)
  public:
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
