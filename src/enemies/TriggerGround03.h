#pragma once
// TriggerGround03: the wake-up zone of a hopping troop, a child trigger. The hero entering it
// wakes the troop once; the zone then switches itself off.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Ground03;

class TriggerGround03 : public Behaviour {
    GUNLINE_COMPONENT(TriggerGround03)
  public:
    Ref<Ground03> ground03SC;  ///< the troop on the parent object

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
