#pragma once
// WeakPoint: the one place the weak-point boss can be hurt. Every hero bullet that hits it
// passes the hero's weapon damage (PlayerDame) to the boss.

#include "platform/core/Component.h"

namespace gunline {

class WeakPoint : public Behaviour {
    GUNLINE_COMPONENT(WeakPoint)
  public:
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
