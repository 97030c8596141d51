/*
 * Drops a shard of ice when the hero comes under it. Two colliders take turns: col2 senses the
 * hero while the shard waits, and col1 does the hitting once it falls. OnTriggerEnter arms the
 * shard and starts Fall, and a collision with the hero or the ground ends in Shatter.
 */
#include "objects/IceShard.h"

#include "objects/TrapRules.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(IceShard);

void IceShard::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, FallDelay);
    GUNLINE_FIELD(f, rigidBody);
    GUNLINE_FIELD(f, spRenderer);
    GUNLINE_FIELD(f, col1);
    GUNLINE_FIELD(f, col2);
    GUNLINE_FIELD(f, isActive);
    GUNLINE_FIELD(f, shatter);
    GUNLINE_FIELD(f, fx_crack);
    GUNLINE_FIELD(f, fx_shatter);
}

void IceShard::Start() {
    rigidBody = object().getComponent<RigidBody>();
    spRenderer = object().getComponent<SpriteRenderer>();
    std::vector<Collider*> colliders = object().getComponents<Collider>();
    // The order of the colliders on the object decides their roles: the first is the one that
    // hits, the second the sensor. Swapping them in the template would swap the roles.
    col1 = colliders.size() > 0 ? colliders[0] : nullptr;
    col2 = colliders.size() > 1 ? colliders[1] : nullptr;
    if (col1) col1->setEnabled(false);
    if (col2) col2->setEnabled(true);
    isActive = false;
}

void IceShard::OnTriggerEnter(Collider& other) {
    if (isActive || !TrapRules::IsHero(other.object())) return;
    isActive = true;
    // Start leaves the renderer as the template set it; a shard that begins hidden shows itself
    // here.
    if (spRenderer) spRenderer->setEnabled(true);
    if (col2) col2->setEnabled(false);
    SoundController::PlayEfx(fx_crack);
    startRoutine(Fall());
}

void IceShard::OnCollisionEnter(const Collision& c) {
    if (!c.object) return;
    if (TrapRules::IsHero(*c.object)) {
        TrapRules::HeroTouched(*c.object);
        Shatter();
    } else if (c.object->compareTag(tag::Ground)) {
        Shatter();
    }
}

Routine IceShard::Fall() {
    co_await wait(FallDelay);
    // The hitting collider comes on together with the fall, so the hero cannot collide with it
    // during the delay.
    if (col1) col1->setEnabled(true);
    if (rigidBody) rigidBody->setKinematic(false);
}

void IceShard::Shatter() {
    // Touching the hero and the ground together calls this twice; the second call must not repeat
    // the sound and the pieces.
    if (object().destroyPending()) return;
    SoundController::PlayEfx(fx_shatter);
    // An empty shatter name, or one with no template, gives no pieces, and the shard still goes.
    if (const Template* t = shatter.empty() ? nullptr : Templates::get(shatter.name))
        t->instantiate(transform().position());
    engine().destroy(object());
}

}  // namespace gunline
