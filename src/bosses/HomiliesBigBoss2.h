#pragma once
// HomiliesBigBoss2: a steering missile. It flies along its up vector at `speed` and turns toward
// the hero at a rate that grows with how far off its heading the hero is. What it hits is left
// to its template.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;

class HomiliesBigBoss2 : public Behaviour {
    GUNLINE_COMPONENT(HomiliesBigBoss2)
  public:
    float speed = 5;          ///< units/s
    float rotateSpeed = 200;  ///< degrees/s at a target square to its heading

    Ref<Transform> target;
    Ref<RigidBody> rb;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace gunline
