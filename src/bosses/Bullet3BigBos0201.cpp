/*
 * Shows the burst at the shell's own position, then destroys the shell, with the hero's death in
 * between if the contact is tagged Player. The destroyPending check makes further contacts before
 * the removal do nothing.
 */
#include "bosses/Bullet3BigBos0201.h"

#include "enemies/EnemyRules.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Bullet3BigBos0201);

void Bullet3BigBos0201::Start() {
    mTransform = &transform();
}

void Bullet3BigBos0201::OnTriggerEnter(Collider& other) {
    if (object().destroyPending()) return;
    EnemyRules::ShowPooledEffect(kBurst, transform().position());
    if (other.object().compareTag(tag::Player)) EnemyRules::KillHero();
    engine().destroy(object());
}

}  // namespace gunline
