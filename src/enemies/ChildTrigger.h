#pragma once
// ChildTrigger: the sight zone of the turret on its parent. The hero coming in starts the
// turret's aiming and firing, the hero going out stops it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Machine01;

class ChildTrigger : public Behaviour {
    GUNLINE_COMPONENT(ChildTrigger)
  public:
    Ref<Machine01> machineSC;  ///< the turret on the parent, taken at creation

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    void heroCrossed(Collider& other, bool inside);
};

}  // namespace gunline
