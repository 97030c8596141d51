#include "objects/CoinMovingDrag.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CoinMovingDrag);

void CoinMovingDrag::describe(FieldVisitor& f) { GUNLINE_FIELD(f, rigidBody); }

void CoinMovingDrag::Start() {
    rigidBody = object().getComponent<RigidBody>();
    engine().destroy(object(), kLifetime);
}

void CoinMovingDrag::OnCollisionEnter(const Collision&) {
    if (rigidBody) rigidBody->setDrag(kBrakeDrag);
}

void CoinMovingDrag::OnCollisionStay(const Collision&) {
    if (rigidBody) rigidBody->setDrag(kBrakeDrag);
}

void CoinMovingDrag::OnCollisionExit(const Collision&) {
    if (rigidBody) rigidBody->setDrag(0);
}

}  // namespace gunline
