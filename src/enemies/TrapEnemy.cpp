/*
 * Takes TrapDame from the hero through TakeDame whenever a Player-tagged object enters the
 * trigger; no state is kept, so a second entry costs again.
 */
#include "enemies/TrapEnemy.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(TrapEnemy);

void TrapEnemy::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, TrapDame);
}

void TrapEnemy::OnTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tag::Player)) return;
    if (Hero* hero = Hero::Find()) hero->TakeDame(TrapDame);
}

}  // namespace gunline
