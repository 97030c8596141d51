/*
 * Turns a first contact with the hero or the ground into one explosion: OnCollisionEnter picks by
 * tag, Explode stops the bomb and starts the animation, and the callback given to that animation,
 * DestroyBomb, removes the object.
 */
#include "bosses/TrapBoss01.h"

#include "enemies/EnemyRules.h"
#include "objects/LevelLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "play/SkeletonAnimController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(TrapBoss01);

void TrapBoss01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, rigidbody);
    GUNLINE_FIELD(f, playerSkeleton);
    GUNLINE_FIELD(f, exploded);
}

void TrapBoss01::Start() {
    if (!rigidbody) rigidbody = object().getComponent<RigidBody>();
    if (!playerSkeleton) playerSkeleton = object().getComponentInChildren<SkeletonAnimController>();
}

void TrapBoss01::OnCollisionEnter(const Collision& c) {
    // Contacts with neither tag leave the flag unset, so the bomb can still explode on a later
    // one.
    if (!c.object || exploded) return;
    if (c.object->compareTag(tag::Player)) {
        Explode();
        EnemyRules::KillHero();
    } else if (c.object->compareTag(tag::Ground)) {
        Explode();
    }
}

void TrapBoss01::Explode() {
    // Set before the rest, so a contact reported while the blast plays returns early in
    // OnCollisionEnter.
    exploded = true;
    LevelLinks::PlayEffect("fx_boss_bomb");
    if (RigidBody* body = rigidbody.get()) {
        body->setVelocity({0, 0});
        body->setBodyType(BodyType::Kinematic);
    }
    for (Collider* c : object().getComponentsInChildren<Collider>()) c->setEnabled(false);
    TrackEntry* blast =
        playerSkeleton ? playerSkeleton->PlayAnimBoss(kExplode, false, false, 0,
                                                      AnimCallback(this, &TrapBoss01::DestroyBomb))
                       : nullptr;
    // With no skeleton, or no track entry from it, DestroyBomb would not be called, so the bomb
    // goes at once.
    if (!blast) engine().destroy(object());
}

void TrapBoss01::DestroyBomb(TrackEntry&) {
    engine().destroy(object());
}

}  // namespace gunline
