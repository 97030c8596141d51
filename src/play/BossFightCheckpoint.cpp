/*
 * When an object tagged as the player enters, this writes its own local x into the shared
 * SmoothPoint::XMin, then disables its box so that it triggers once.
 */
#include "play/BossFightCheckpoint.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "play/SmoothPoint.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BossFightCheckpoint);

void BossFightCheckpoint::OnTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tag::Player)) return;
    SmoothPoint::XMin = transform().localPosition().x;
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
}

}  // namespace gunline
