/*
 * Turns trigger overlaps with red and blue zones into two shared flags in DataGameGlobal. Entering
 * sets the flag and leaving clears it; no overlaps are counted, so the latest event of a colour
 * decides its flag.
 */
#include "player/FingerPoint.h"

#include "data/DataGameGlobal.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(FingerPoint);

void FingerPoint::OnTriggerEnter(Collider& other) {
    if (other.object().compareTag(tag::RedBox)) DataGameGlobal::IsCollisionRed = true;
    if (other.object().compareTag(tag::BlueBox)) DataGameGlobal::IsCollisionBlue = true;
}

void FingerPoint::OnTriggerExit(Collider& other) {
    if (other.object().compareTag(tag::RedBox)) DataGameGlobal::IsCollisionRed = false;
    if (other.object().compareTag(tag::BlueBox)) DataGameGlobal::IsCollisionBlue = false;
}

}  // namespace gunline
