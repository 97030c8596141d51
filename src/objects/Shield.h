#pragma once
// Shield: stops the hero's projectiles that run into it (tagged "Bullet" or on the hero's
// projectile layer); it takes no damage. A pooled shot goes back to its pool.

#include "platform/core/Component.h"

namespace gunline {

class Shield : public Behaviour {
    GUNLINE_COMPONENT(Shield)
  public:
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
