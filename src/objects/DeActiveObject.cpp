/*
 * Starts a countdown of time seconds on every enable, so a reused object switches itself off
 * again.
 */
#include "objects/DeActiveObject.h"

#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(DeActiveObject);

void DeActiveObject::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, time);
}

void DeActiveObject::OnEnable() {
    invoke([this] { object().setActive(false); }, time);
}

}  // namespace gunline
