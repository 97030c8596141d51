/*
 * Passes a collision that has an object to the shared hero rule, which decides on death and sound;
 * it keeps no state.
 */
#include "objects/NonMoveTrap.h"

#include "objects/TrapRules.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(NonMoveTrap);

void NonMoveTrap::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, fx_hit);
}

void NonMoveTrap::OnCollisionEnter(const Collision& c) {
    if (c.object) TrapRules::HeroTouched(*c.object, fx_hit);
}

}  // namespace gunline
