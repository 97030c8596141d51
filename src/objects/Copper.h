#pragma once
// Copper: the copper and silver coins of crate bursts ("Copper", "Silver"). It sits on the
// pickup trigger, a child of the coin's body, and pays `value` when the hero touches it; the
// whole coin then flies to the counter. A copper coin has no expiry of its own: its body goes
// 6 s after it is made (CoinMovingDrag), and counts as missed then unless it was picked up.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class CircleCollider;

class Copper : public Behaviour {
    GUNLINE_COMPONENT(Copper)
  public:
    int value = 5;  ///< coins added by a pickup

    Ref<CircleCollider> circleCollider;  ///< the pickup trigger

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    bool collected() const { return collected_; }

  private:
    bool collected_ = false;
};

}  // namespace gunline
