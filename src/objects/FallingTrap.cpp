/*
 * Runs a bomb from hidden to exploded. The hero's trigger entry shows the skeleton and starts
 * Fall, which frees the body after a delay. A collision with the hero or the ground then calls
 * Explode, and the animation's callback, Exploded, destroys the object.
 */
#include "objects/FallingTrap.h"

#include "objects/TrapRules.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(FallingTrap);

void FallingTrap::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, FallDelay);
    GUNLINE_FIELD(f, rigidbody);
    GUNLINE_FIELD(f, playerSkeleton);
    GUNLINE_FIELD(f, fx_armed);
    GUNLINE_FIELD(f, fx_explode);
}

void FallingTrap::Start() {
    rigidbody = object().getComponent<RigidBody>();
    if (playerSkeleton) playerSkeleton->object().setActive(false);
}

void FallingTrap::OnTriggerEnter(Collider& other) {
    if (!TrapRules::IsHero(other.object())) return;
    // A visible skeleton means the bomb is already armed, so re-entering the trigger does not
    // replay the fuse sound.
    if (playerSkeleton && !playerSkeleton->object().activeSelf()) {
        playerSkeleton->object().setActive(true);
        SoundController::PlayEfx(fx_armed);
    }
    // Every entry starts a fall of its own; the later ones find the body dynamic already.
    startRoutine(Fall());
}

void FallingTrap::OnCollisionEnter(const Collision& c) {
    if (!c.object) return;
    if (TrapRules::IsHero(*c.object)) {
        Explode();  // first: the explosion does not play for a dead hero
        TrapRules::HeroTouched(*c.object);
    } else if (c.object->compareTag(tag::Ground)) {
        Explode();
    }
}

Routine FallingTrap::Fall() {
    co_await wait(FallDelay);
    if (rigidbody) rigidbody->setKinematic(false);
}

void FallingTrap::Explode() {
    // Without a skeleton there is no animation end to wait for, so the trap goes at once.
    if (!playerSkeleton) {
        engine().destroy(object());
        return;
    }
    // The hero can touch the bomb itself without having entered the trigger, and the skeleton is
    // then still hidden.
    if (!playerSkeleton->object().activeSelf()) playerSkeleton->object().setActive(true);
    TrackEntry* entry =
        playerSkeleton->PlayAnim("explode", false, false, 0, {this, &FallingTrap::Exploded});
    // No entry means the animation did not start; exploding_ stays false, so a later contact can
    // try again. Once it is set, further contacts during the blast neither repeat the sound nor
    // stop the body again.
    if (!entry || exploding_) return;
    exploding_ = true;
    SoundController::PlayEfx(fx_explode);
    // The blast stays where it went off.
    if (rigidbody) {
        rigidbody->setVelocity({0, 0});
        rigidbody->setKinematic(true);
    }
}

void FallingTrap::Exploded(TrackEntry&) {
    engine().destroy(object());
}

}  // namespace gunline
