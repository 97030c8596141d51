/*
 * Launches the ball along its current right axis or against it, so its rotation must be set before
 * setDirection is called.
 */
#include "enemies/EnergyBullet.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(EnergyBullet);

void EnergyBullet::setDirection(bool isLeft) {
    Vec2 right = transform().right();
    Launch(isLeft ? right : -right);
}

}  // namespace gunline
