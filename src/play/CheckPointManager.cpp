#include "play/CheckPointManager.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CheckPointManager);

void CheckPointManager::OnTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    PlayerController* hero = other.object().getComponentInParent<PlayerController>();
    if (!hero) hero = PlayerController::Instance;
    if (!hero) return;
    Vec3 point = other.object().transform().position() + Vec3{0, kDropHeight, 0};
    hero->ListCurrentCheckPoints.push_back(point);
    trace("checkpoint").add("x", point.x).add("y", point.y);
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
}

}  // namespace gunline
