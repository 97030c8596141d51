#pragma once
// SpikeEnemy: a spike that moves by `distance` along its local y and back, forever. It is
// harmless at the far end (its collider off from the end of the way out until the end of the
// way back) and kills the hero it touches otherwise. With a negative distance it sinks into the
// ground and rises again; it waits DelayTime before it first moves and at the far end.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class BoxCollider;

class SpikeEnemy : public Behaviour {
    GUNLINE_COMPONENT(SpikeEnemy)
  public:
    float distance = -1;     ///< units along local y (negative: into the ground)
    float duration = 0.4f;   ///< s of each way
    float DelayTime = 1.5f;  ///< s before the first move, and at the far end
    float FireRate = 0;      ///< held

    Ref<BoxCollider> m_Collider;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
