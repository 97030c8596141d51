/*
 * Adds velocity times the frame time to its local position and turns to face its flight.
 */
#include "menus/DemoBullet.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(DemoBullet);

void DemoBullet::Update() {
    float dt = engine().clock().deltaTime();
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    // A velocity of (1, 1) gives 45 degrees; at rest the last angle stays.
    if (velocity.x != 0 || velocity.y != 0)
        transform().setLocalEulerAngles({0, 0, std::atan2(velocity.y, velocity.x) / kDegToRad});
}

}  // namespace gunline
