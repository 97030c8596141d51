/*
 * Registers six component types that add no fields or logic of their own, so templates can carry
 * them.
 */
#include "bosses/AttackBoxMarkers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(AttackBoxDrilling1);
GUNLINE_REGISTER_COMPONENT(AttackBoxDrilling2);
GUNLINE_REGISTER_COMPONENT(AttackBoxMachine1);
GUNLINE_REGISTER_COMPONENT(AttackBoxMachine2);
GUNLINE_REGISTER_COMPONENT(AttackRocket1);
GUNLINE_REGISTER_COMPONENT(AttackRocket2);

}  // namespace gunline
