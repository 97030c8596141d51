#pragma once
// SniperChildTrigger: a further sight zone of the Sniper01 on its parent (a child trigger). The
// hero coming in or going out tells the gunman, as its own trigger does.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Sniper01;

class SniperChildTrigger : public Behaviour {
    GUNLINE_COMPONENT(SniperChildTrigger)
  public:
    Ref<Sniper01> sniper01SC;  ///< the gunman on the parent object

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace gunline
