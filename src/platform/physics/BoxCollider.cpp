/*
 * Holds a collider's size and calls shapeChanged() only when it differs.
 */
#include "platform/physics/BoxCollider.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::setSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    shapeChanged();
}

void BoxCollider::describe(FieldVisitor& f) {
    Collider::describe(f);
    // Visiting a copy lets setSize() compare it with the old size.
    Vec2 size = size_;
    GUNLINE_FIELD(f, size);
    setSize(size);
}

}  // namespace gunline
