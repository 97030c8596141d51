/*
 * Passes the hero's entry into and exit from a trigger zone on to a Machine01 as setAttack(true)
 * or setAttack(false).
 */
#include "enemies/ChildTrigger.h"

#include "enemies/Machine01.h"
#include "enemies/SniperRules.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ChildTrigger);

void ChildTrigger::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, machineSC);
}

void ChildTrigger::Awake() {
    // A turret assigned beforehand is kept; the search only fills an empty field.
    if (!machineSC) machineSC = object().getComponentInParent<Machine01>();
}

void ChildTrigger::OnTriggerEnter(Collider& other) {
    heroCrossed(other, true);
}

void ChildTrigger::OnTriggerExit(Collider& other) {
    heroCrossed(other, false);
}

void ChildTrigger::heroCrossed(Collider& other, bool inside) {
    // Other colliders are ignored, so a troop or bullet leaving the zone cannot stop the attack
    // while the hero is inside.
    if (Machine01* m = machineSC.get(); m && SniperRules::IsHero(other)) m->setAttack(inside);
}

}  // namespace gunline
