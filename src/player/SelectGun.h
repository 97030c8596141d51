#pragma once
// SelectGun: a weapon pickup lying in a level. At start it settles on the ground below it, or
// rises onto the surface in 1 s when it was placed inside the ground; the hero touching it
// takes its weapon and gets the picked-weapon button.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class BoxCollider;
class RigidBody;

class SelectGun : public Behaviour {
    GUNLINE_COMPONENT(SelectGun)
  public:
    int IDGun = 1;       ///< weapon number (1…7) the pickup gives
    float riseTime = 1;  ///< s to rise out of the ground

    Ref<RigidBody> body;
    Ref<BoxCollider> boxCollider;
    LayerMask layerMaskGround;
    Vec3 hitPoint{};  ///< resting point found at start
    bool isUnderToUp = false;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& c) override;
};

}  // namespace gunline
