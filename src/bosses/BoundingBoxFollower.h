#pragma once
// BoundingBoxFollower: a hit box that follows an attachment of a skeleton. Every frame, after the
// animation has moved, it fits its object's box collider to the world bounds of the attachment
// that a slot shows, and switches the collider off while the slot shows nothing. Beside an
// AttackBox it makes a beam or a blade that is drawn in the skeleton hurt exactly where it is.
// Its object may be scaled or mirrored with its boss, but not rotated; it carries a kinematic
// body of its own, so that reshaping the box never touches the boss's own body.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SkeletonAnimation;

class BoundingBoxFollower : public Behaviour {
    GUNLINE_COMPONENT(BoundingBoxFollower)
  public:
    Ref<SkeletonAnimation> skeleton;
    std::string slotName;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    /// Fits the box to the attachment now (an attack calls it before it starts).
    void Initialize();
};

}  // namespace gunline
