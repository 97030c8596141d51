/*
 * Spawns one bullet at the hero's muzzle and schedules both itself and the bullet for removal
 * after the same delay. The speed travels through the shared DataGameGlobal::SpeedBullet, the
 * direction through the bullet's own fields.
 */
#include "player/DefaultBullet.h"

#include "data/DataGameGlobal.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "player/BulletController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(DefaultBullet);

void DefaultBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, BulletRange);
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, TimeDesTroy);
    GUNLINE_FIELD(f, bullet);
}

void DefaultBullet::Start() {
    // Set before the bullet is created, because BulletController::Start reads it.
    DataGameGlobal::SpeedBullet = Speed;
    const Template* t = Templates::get(bullet);
    Hero* hero = Hero::Find();
    // Without a template, hero or muzzle nothing is fired, but the launcher is still removed
    // below.
    if (Transform* from = hero ? hero->muzzle() : nullptr; t && from) {
        Transform& muzzle = *from;
        SceneObject& shot = t->instantiate(muzzle.position(), muzzle.rotationZ());
        if (auto* b = shot.getComponent<BulletController>()) {
            // The bullet multiplies this by SpeedBullet, so BulletRange 2 and Speed 5 give 10
            // units/s along x.
            b->Speed = BulletRange;
            auto* body = object().getComponent<RigidBody>();
            b->Angle = body ? body->velocity().y : 0;
        }
        engine().destroy(shot, TimeDesTroy);
    }
    engine().destroy(object(), TimeDesTroy);
}

}  // namespace gunline
