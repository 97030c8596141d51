/*
 * Start only schedules Fire, which sets the shared speed, makes the shot and gives it its
 * direction. Both removals are timed from Fire, so with the defaults the emitter lasts about 1.1
 * s.
 */
#include "enemies/VincentBullet.h"

#include "data/DataGameGlobal.h"
#include "enemies/ShotEmitter.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "player/BulletController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(VincentBullet);

void VincentBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, TimeDestroy);
    GUNLINE_FIELD(f, bullet);
}

void VincentBullet::Start() {
    invoke([this] { Fire(); }, kFireDelay);
}

void VincentBullet::Fire() {
    DataGameGlobal::SpeedBullet = Speed;
    if (SceneObject* shot = shotemitter::fireFromHero(bullet)) {
        if (shotemitter::redirected()) shotemitter::faceShot(*shot);
        if (auto* b = shot->getComponent<BulletController>()) {
            // Toward the shooter's facing, as the mirrored art shows.
            b->Speed = shotemitter::facingSign() * DataGameGlobal::SpeedBullet;
            auto* body = shot->getComponent<RigidBody>();
            // Keeps the vertical velocity the shot's body already has, or 0 if it has no body.
            b->Angle = body ? body->velocity().y : 0;
        }
        engine().destroy(*shot, TimeDestroy);
    }
    // Outside the branch above, so the emitter is removed even when no shot could be made.
    engine().destroy(object(), TimeDestroy);
}

}  // namespace gunline
