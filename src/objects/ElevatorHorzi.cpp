/*
 * Drives a platform back and forth between walls. Each frame tests for a wall first, so the
 * velocity and the mirrored scale set after it already follow the new direction.
 */
#include "objects/ElevatorHorzi.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ElevatorHorzi);

void ElevatorHorzi::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, WallCheck);
    GUNLINE_FIELD(f, WallCheckRadius);
    GUNLINE_FIELD(f, moveRight);
    GUNLINE_FIELD(f, hittingWall);
    GUNLINE_FIELD(f, WhatIsWall);
    GUNLINE_FIELD(f, rigidbody2D);
}

void ElevatorHorzi::Update() {
    if (WallCheck) {
        Vec3 at = WallCheck->position();
        hittingWall = Physics::overlapCircle({at.x, at.y}, WallCheckRadius, WhatIsWall) != nullptr;
        // The turn relies on the scale below swinging the wall check to the other side; a circle
        // still touching a wall next frame would turn the platform back.
        if (hittingWall) moveRight = !moveRight;
    }
    if (rigidbody2D) {
        float vy = rigidbody2D->velocity().y;
        rigidbody2D->setVelocity({moveRight ? -Speed : Speed, vy});
    }
    float facing = moveRight ? kArtScale : -kArtScale;
    transform().setLocalScale({facing, kArtScale, kArtScale});
    transform().setLocalEulerAngles({0, 0, 0});
}

}  // namespace gunline
