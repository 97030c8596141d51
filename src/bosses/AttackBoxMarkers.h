#pragma once
// Markers without logic: each names a part of a boss or machine template (a drill's, a
// machine's or a rocket's hit box), so that the part can be found by its kind.

#include "platform/core/Component.h"

namespace gunline {

class AttackBoxDrilling1 : public Behaviour {
    GUNLINE_COMPONENT(AttackBoxDrilling1)
};
class AttackBoxDrilling2 : public Behaviour {
    GUNLINE_COMPONENT(AttackBoxDrilling2)
};
class AttackBoxMachine1 : public Behaviour {
    GUNLINE_COMPONENT(AttackBoxMachine1)
};
class AttackBoxMachine2 : public Behaviour {
    GUNLINE_COMPONENT(AttackBoxMachine2)
};
class AttackRocket1 : public Behaviour {
    GUNLINE_COMPONENT(AttackRocket1)
};
class AttackRocket2 : public Behaviour {
    GUNLINE_COMPONENT(AttackRocket2)
};

}  // namespace gunline
