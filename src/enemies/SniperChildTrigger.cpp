#include "enemies/SniperChildTrigger.h"

#include "enemies/Sniper01.h"
#include "enemies/SniperRules.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SniperChildTrigger);

void SniperChildTrigger::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, sniper01SC);
}

void SniperChildTrigger::Awake() {
    if (!sniper01SC) sniper01SC = object().getComponentInParent<Sniper01>();
}

void SniperChildTrigger::OnTriggerEnter(Collider& other) {
    if (sniper01SC && SniperRules::IsHero(other)) sniper01SC->SetHeroInSight(true);
}

void SniperChildTrigger::OnTriggerExit(Collider& other) {
    if (sniper01SC && SniperRules::IsHero(other)) sniper01SC->SetHeroInSight(false);
}

}  // namespace gunline
