/*
 * Slows a coin's body during contact and ends the coin after a fixed life. Start finds the body
 * and schedules Expire, which asks the Copper on or below the object whether the coin was picked
 * up.
 */
#include "objects/CoinMovingDrag.h"

#include "objects/Copper.h"
#include "objects/LevelLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CoinMovingDrag);

void CoinMovingDrag::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, rigidBody);
}

void CoinMovingDrag::Start() {
    rigidBody = object().getComponent<RigidBody>();
    invoke([this] { Expire(); }, kLifetime);
}

void CoinMovingDrag::Expire() {
    if (object().destroyPending()) return;
    const Copper* pickup = object().getComponentInChildren<Copper>();
    // A coin picked up at 5.8 s is still flying at 6 s: it is destroyed here but not reported as
    // missed.
    if (!(pickup && pickup->collected()) && LevelLinks::coinMissed) LevelLinks::coinMissed();
    engine().destroy(object());
}

void CoinMovingDrag::OnCollisionEnter(const Collision&) {
    if (rigidBody) rigidBody->setDrag(kBrakeDrag);
}

// Sets the drag again while contact lasts, because leaving one of two touched colliders has put it
// back to 0.
void CoinMovingDrag::OnCollisionStay(const Collision&) {
    if (rigidBody) rigidBody->setDrag(kBrakeDrag);
}

void CoinMovingDrag::OnCollisionExit(const Collision&) {
    if (rigidBody) rigidBody->setDrag(0);
}

}  // namespace gunline
