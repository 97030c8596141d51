#include "enemies/Sniper01ChildTrigger.h"

#include "enemies/Sniper02.h"
#include "enemies/SniperRules.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Sniper01ChildTrigger);

void Sniper01ChildTrigger::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, sniper02SC);
}

void Sniper01ChildTrigger::Awake() {
    if (!sniper02SC) sniper02SC = object().getComponentInParent<Sniper02>();
}

void Sniper01ChildTrigger::OnTriggerEnter(Collider& other) {
    if (sniper02SC && SniperRules::IsHero(other)) sniper02SC->SetHeroInSight(true);
}

void Sniper01ChildTrigger::OnTriggerExit(Collider& other) {
    if (sniper02SC && SniperRules::IsHero(other)) sniper02SC->SetHeroInSight(false);
}

}  // namespace gunline
