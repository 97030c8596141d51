#include "objects/Coin.h"

#include "objects/CoinPickup.h"
#include "objects/LevelLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Coin);

void Coin::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, rigidBody);
    GUNLINE_FIELD(f, circleCollider);
}

void Coin::Start() {
    if (!rigidBody) rigidBody = object().getComponent<RigidBody>();
    if (!circleCollider) circleCollider = object().getComponentInChildren<CircleCollider>();
}

void Coin::OnTriggerEnter(Collider& other) {
    if (rigidBody) rigidBody->setDrag(kBrakeDrag);
    if (collected_) return;
    if (other.object().compareTag(tag::Player)) {
        Collect();
        return;
    }
    invoke([this] { DestroyObject(); }, kMissDelay);
}

void Coin::OnTriggerStay(Collider&) {
    if (rigidBody) rigidBody->setDrag(kBrakeDrag);
}

void Coin::OnTriggerExit(Collider&) {
    if (rigidBody) rigidBody->setDrag(0);
}

void Coin::DestroyObject() {
    // The first expiry ends the coin; later ones of the same frame find it gone.
    if (collected_ || object().destroyPending()) return;
    if (LevelLinks::coinMissed) LevelLinks::coinMissed();
    engine().destroy(object());
}

void Coin::Collect() {
    collected_ = true;
    // A coin picked up after touching the ground is not also missed.
    cancelAllInvokes();
    AddToBalance(kValue);
    if (circleCollider) circleCollider->setEnabled(false);
    CoinPickedFeedback();
    FlyToCounter(object());
}

}  // namespace gunline
