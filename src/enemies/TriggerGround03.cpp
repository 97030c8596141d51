/*
 * Turns the entry of a Player-tagged object into setAttack(true) on a Ground03, then disables its
 * own BoxCollider so the signal is not repeated.
 */
#include "enemies/TriggerGround03.h"

#include "enemies/Ground03.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(TriggerGround03);

void TriggerGround03::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, ground03SC);
}

void TriggerGround03::Awake() {
    // A reference that is already set wins over the parent search.
    if (!ground03SC) ground03SC = object().getComponentInParent<Ground03>();
}

void TriggerGround03::OnTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tag::Player) || !ground03SC) return;
    ground03SC->setAttack(true);
    if (BoxCollider* zone = object().getComponent<BoxCollider>()) zone->setEnabled(false);
}

}  // namespace gunline
