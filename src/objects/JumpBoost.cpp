/*
 * On a collision with the hero the pad first starts its animation, then decides by height and body
 * whether to throw, so even a side touch makes it move.
 */
#include "objects/JumpBoost.h"

#include "objects/TrapRules.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(JumpBoost);

void JumpBoost::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, boostVelocity);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, fx_spring);
}

void JumpBoost::OnCollisionEnter(const Collision& c) {
    if (!c.object || !TrapRules::IsHero(*c.object)) return;
    if (skeleton && skeleton->PlayAnim("jump", false, false))
        skeleton->AddAnimToQueue("idle", true, 0);
    // Only a landing on the pad's top throws: a touch from the side or below does not.
    bool fromAbove = c.object->transform().position().y > transform().position().y;
    if (!fromAbove || !c.rigidBody || c.rigidBody->isKinematic()) return;
    // The vertical speed is replaced, not added to, and x is kept: a hero arriving at (5, -12)
    // leaves at (5, 24) with the default boost.
    c.rigidBody->setVelocity({c.rigidBody->velocity().x, boostVelocity});
    SoundController::PlayEfx(fx_spring);
}

}  // namespace gunline
