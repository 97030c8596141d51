#pragma once
// FollowBone: keeps its object on a bone of the skeleton it belongs to (the nearest
// SkeletonAnimation above it), after the animation has posed the bone each frame. A hit box
// that must strike where a claw or a fist is drawn carries it; the colliders follow the moved
// transform at the next physics step.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SkeletonAnimation;

class FollowBone : public Behaviour {
    GUNLINE_COMPONENT(FollowBone)
  public:
    std::string bone;  ///< the bone's name in that skeleton

    Ref<SkeletonAnimation> skeleton;  ///< found above the object when left empty

    void describe(FieldVisitor& f) override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace gunline
