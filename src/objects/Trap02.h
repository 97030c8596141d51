#pragma once
// Trap02: a lunging trap. When the hero enters its trigger, its `trap` part (which carries its
// own hazard) darts in 0.3 s to where the hero stands at that moment, in world space, and the
// whole trap is gone once it arrives. It lunges once.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Trap02 : public Behaviour {
    GUNLINE_COMPONENT(Trap02)
  public:
    static constexpr float kLungeTime = 0.3f;  ///< s

    Ref<Transform> trap;  ///< the part that lunges
    AssetField<AssetKind::Sound> fx_lunge{"fx_trap_lunge"};

    void describe(FieldVisitor& f) override;
    void OnTriggerEnter(Collider& other) override;

    bool lunging() const { return lunging_; }

  private:
    bool lunging_ = false;
};

}  // namespace gunline
