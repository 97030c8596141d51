#pragma once
// AttackBox: the hit box of a strike, a trap or a hazard — a trigger collider of a template.
// The hero (tag "Player") entering it while it can be hurt (layer "Player") dies.

#include "platform/core/Component.h"

namespace gunline {

class AttackBox : public Behaviour {
    GUNLINE_COMPONENT(AttackBox)
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
