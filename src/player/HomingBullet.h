#pragma once
// HomingBullet: speeds up along its heading until MaxSpeed; the first "Enemy" whose trigger it
// enters becomes its target, and it then turns and flies at it. It carries no damage itself.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class HomingBullet : public Behaviour {
    GUNLINE_COMPONENT(HomingBullet)
  public:
    float Acceleration = 1;   ///< units/s²
    float MaxSpeed = 10;      ///< units/s
    float RotatingSpeed = 5;  ///< blend of the heading towards the target, per second
    float TimeLife = 3;       ///< s

    Ref<Transform> target;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
