#pragma once
// Grenade1: the hero's burst grenade. On its first touch of an enemy, a rock or the ground it
// bursts into fragments, borrowing the burst of the latest RosyBullet emitter, and is spent a
// moment later.

#include "platform/core/Component.h"

namespace gunline {

class Grenade1 : public Behaviour {
    GUNLINE_COMPONENT(Grenade1)
  public:
    float SpendDelay = 0.05f;  ///< s between the burst and the grenade's removal

    void describe(FieldVisitor& f) override;
    void OnCollisionEnter(const Collision& c) override;

  private:
    bool burst_ = false;
};

}  // namespace gunline
