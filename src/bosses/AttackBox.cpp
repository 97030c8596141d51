/*
 * Kills the hero on trigger entry: the tag picks it out, and the layer test spares it while it
 * can't be hurt.
 */
#include "bosses/AttackBox.h"

#include "enemies/EnemyRules.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(AttackBox);

void AttackBox::OnTriggerEnter(Collider& other) {
    const SceneObject& o = other.object();
    if (o.compareTag(tag::Player) && EnemyRules::OnPlayerLayer(o)) EnemyRules::KillHero();
}

}  // namespace gunline
