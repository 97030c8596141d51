#pragma once
// CoinMovingDrag: the body of a dropped copper or silver coin. It brakes while it touches
// anything and goes 6 s after it is made; a coin still there then was missed.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;

class CoinMovingDrag : public Behaviour {
    GUNLINE_COMPONENT(CoinMovingDrag)
  public:
    static constexpr float kBrakeDrag = 8;  ///< linear drag while touching, 1/s
    static constexpr float kLifetime = 6;   ///< s from creation to destruction

    Ref<RigidBody> rigidBody;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnCollisionStay(const Collision& c) override;
    void OnCollisionExit(const Collision& c) override;

    /// The end of the coin's life: a miss unless the hero picked it up (it is flying to the
    /// counter then), and the coin goes.
    void Expire();
};

}  // namespace gunline
