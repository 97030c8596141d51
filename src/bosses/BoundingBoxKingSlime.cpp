/*
 * Kills the hero when a collider tagged Player enters this trigger while its object passes the
 * player layer test; other contacts are ignored.
 */
#include "bosses/BoundingBoxKingSlime.h"

#include "enemies/EnemyRules.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BoundingBoxKingSlime);

void BoundingBoxKingSlime::OnTriggerEnter(Collider& other) {
    const SceneObject& o = other.object();
    if (o.compareTag(tag::Player) && EnemyRules::OnPlayerLayer(o)) EnemyRules::KillHero();
}

}  // namespace gunline
