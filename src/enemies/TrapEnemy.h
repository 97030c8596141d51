#pragma once
// TrapEnemy: a volume that drains lives. The hero entering it loses TrapDame lives at once,
// without a death (TakeDame); with the default that leaves none, so the next death ends the
// game. It moves nothing: the troops patrol by themselves.

#include "platform/core/Component.h"

namespace gunline {

class TrapEnemy : public Behaviour {
    GUNLINE_COMPONENT(TrapEnemy)
  public:
    int TrapDame = 10;  ///< lives taken

    void describe(FieldVisitor& f) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
