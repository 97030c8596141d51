#pragma once
// Coin: the gold coin dropped by snipers, turrets and bosses ("Coin 1"). It brakes where its
// pickup trigger touches something, pays 20 to the balance when the hero touches it, and
// disappears as missed 3 s after it first touches anything else.
//
// The template puts the pickup trigger on a child of a layer the hero's layers meet; the body
// and a small solid collider that rests on the ground sit on the coin itself.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class CircleCollider;
class RigidBody;

class Coin : public Behaviour {
    GUNLINE_COMPONENT(Coin)
  public:
    static constexpr int kValue = 20;       ///< coins added by a pickup
    static constexpr float kBrakeDrag = 8;  ///< linear drag while the trigger touches, 1/s
    static constexpr float kMissDelay = 3;  ///< s from a touch to the expiry

    Ref<RigidBody> rigidBody;
    Ref<CircleCollider> circleCollider;  ///< the pickup trigger

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The expiry of an uncollected coin: counts a miss and destroys the coin.
    void DestroyObject();

  private:
    void Collect();
    bool collected_ = false;
};

}  // namespace gunline
