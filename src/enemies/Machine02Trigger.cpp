/*
 * Kills the hero through EnemyRules::KillHero when the collider entering this trigger is the
 * hero's.
 */
#include "enemies/Machine02Trigger.h"

#include "enemies/EnemyRules.h"
#include "enemies/SniperRules.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Machine02Trigger);

void Machine02Trigger::OnTriggerEnter(Collider& other) {
    if (SniperRules::IsHero(other)) EnemyRules::KillHero();
}

}  // namespace gunline
