/*
 * Changes a circle's radius from code or through a field visitor, asking for a fixture update only
 * when the value differs.
 */
#include "platform/physics/CircleCollider.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CircleCollider);

void CircleCollider::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

void CircleCollider::describe(FieldVisitor& f) {
    Collider::describe(f);
    float radius = radius_;
    GUNLINE_FIELD(f, radius);
    setRadius(radius);
}

}  // namespace gunline
