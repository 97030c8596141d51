/*
 * Runs the base rocket's start first, then turns the object to 90 degrees and launches it along
 * +y.
 */
#include "bosses/RocketBigBoss0202.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(RocketBigBoss0202);

void RocketBigBoss0202::Start() {
    RocketEnemy::Start();
    transform().setRotationZ(90);
    Launch({0, 1});
}

}  // namespace gunline
