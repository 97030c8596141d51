/*
 * Pays the coin's value once and hands the coin to the pick-up code.
 */
#include "objects/Copper.h"

#include "objects/CoinPickup.h"
#include "objects/LevelLinks.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Copper);

void Copper::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, value);  // coins
    GUNLINE_FIELD(f, circleCollider);
}

void Copper::Start() {
    if (!circleCollider) circleCollider = object().getComponent<CircleCollider>();
}

void Copper::OnTriggerEnter(Collider& other) {
    if (collected_ || !other.object().compareTag(tag::Player)) return;
    // Set before the payment and kept through the flight: it blocks a second payment and tells
    // CoinMovingDrag::Expire that the coin was not missed.
    collected_ = true;
    AddToBalance(value);
    if (circleCollider) circleCollider->setEnabled(false);
    CoinPickedFeedback();
    // The trigger is a child of the coin, so the parent is what must fly.
    SceneObject* coin = object().parent() ? object().parent() : &object();
    FlyToCounter(*coin);
}

}  // namespace gunline
