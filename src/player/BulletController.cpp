/*
 * Flies a bullet in a straight line and ends it at its first collision. Start sets the velocity
 * once, Update gives enemy bullets a limited life, and OnCollisionEnter shows an effect and sends
 * damage before removal. Instance follows the bullet started last.
 */
#include "player/BulletController.h"

#include "data/DataGameGlobal.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "play/TagsAndLayers.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BulletController);

void BulletController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, BulletDame);
    GUNLINE_FIELD(f, BulletRange);
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, Angle);
    GUNLINE_FIELD(f, IsBulleEnemy);
    GUNLINE_FIELD(f, enemyLife);
    GUNLINE_FIELD(f, effectBulletCollisionEnemy);
}

void BulletController::Start() {
    Instance = this;
    rigidBody = object().getComponent<RigidBody>();
    // Speed, Angle and the shared SpeedBullet are read only here, so later changes don't alter the
    // flight. Speed -1, Angle 0 and SpeedBullet 6 give (-6, 0).
    if (rigidBody) rigidBody->setVelocity(Vec2{Speed, Angle} * DataGameGlobal::SpeedBullet);
}

void BulletController::Update() {
    // Checked per frame, so the bullet may be marked as an enemy's after Start; the flag keeps the
    // removal from being scheduled again.
    if (IsBulleEnemy && !removalScheduled_) {
        removalScheduled_ = true;
        engine().destroy(object(), enemyLife);
    }
}

void BulletController::OnDestroy() {
    // An older bullet must not clear the pointer once a newer one has taken it.
    if (Instance == this) Instance = nullptr;
}

void BulletController::OnCollisionEnter(const Collision& c) {
    // Ground gets neither effect nor damage, but it still ends the bullet below.
    if (c.object && !c.object->compareTag(tag::Ground)) {
        heroshot::showPooledEffect(
            DataGameGlobal::IDBullet == 1 ? "EffBulletColEnemy" : "EffBulletColEnemy2",
            c.object->transform().position());
        heroshot::sendPlayerDamage(*c.object);
    }
    engine().destroy(object());
}

}  // namespace gunline
