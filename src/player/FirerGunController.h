#pragma once
// FirerGunController: the flame thrower, a child of the hero. fire() lights it (trigger on,
// particles on) until stopFirer(). Anything tagged "Enemy", "Rock" or "Ground" it touches is
// damaged at once, then every 0.1 s of overlap; all targets share one accumulator, so with
// several targets the ticks are spread over them.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class BoxCollider;
class ParticleSystem;

class FirerGunController : public Behaviour {
    GUNLINE_COMPONENT(FirerGunController)
  public:
    float tickInterval = 0.1f;  ///< s of overlap between damage messages

    Ref<BoxCollider> boxCollider;    ///< the flame's trigger
    Ref<ParticleSystem> pMainFlame;  ///< the first particle system among the children
    float timeCount = 0;             ///< s, the damage-tick accumulator
    bool burning = false;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void fire();
    void stopFirer();

  private:
    static bool Burns(const SceneObject& other);
};

}  // namespace gunline
