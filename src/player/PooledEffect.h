#pragma once
// PooledEffect: a hit or burst effect from the pool that switches itself off (back into the
// pool) a moment after it is shown.

#include "platform/core/Component.h"

namespace gunline {

class PooledEffect : public Behaviour {
    GUNLINE_COMPONENT(PooledEffect)
  public:
    float life = 0.4f;  ///< s shown

    void describe(FieldVisitor& f) override { GUNLINE_FIELD(f, life); }
    void OnEnable() override { startRoutine(HideLater()); }

  private:
    Routine HideLater();
};

}  // namespace gunline
