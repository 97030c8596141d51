/*
 * Registers the sight zone and exposes its gunman reference as a field.
 */
#include "enemies/Sniper01ChildTrigger.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Sniper01ChildTrigger);

void Sniper01ChildTrigger::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, sniper02SC);
}

}  // namespace gunline
