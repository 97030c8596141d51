#pragma once
// Sniper01ChildTrigger: a further sight zone of the Sniper02 on its parent (a child trigger). The
// hero coming in or going out tells the gunman, as its own trigger does.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Sniper02;

class Sniper01ChildTrigger : public Behaviour {
    GUNLINE_COMPONENT(Sniper01ChildTrigger)
  public:
    Ref<Sniper02> sniper02SC;  ///< the gunman on the parent object

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace gunline
