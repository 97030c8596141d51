/*
 * Passes a collision that has an object to the shared hero rule, which decides on death and sound;
 * it keeps no state.
 */
#include "objects/Spike01.h"

#include "objects/TrapRules.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Spike01);

void Spike01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, fx_hit);
}

void Spike01::OnCollisionEnter(const Collision& c) {
    if (c.object) TrapRules::HeroTouched(*c.object, fx_hit);
}

}  // namespace gunline
