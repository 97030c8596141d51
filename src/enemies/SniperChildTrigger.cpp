/*
 * Registers the sight zone and exposes its gunman reference as a field.
 */
#include "enemies/SniperChildTrigger.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SniperChildTrigger);

void SniperChildTrigger::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, sniper01SC);
}

}  // namespace gunline
