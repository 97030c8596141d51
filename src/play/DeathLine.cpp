/*
 * Sends collisions and triggers alike to Touched, which destroys bullets and moves the player to
 * maskPoint, ignoring other tags.
 */
#include "play/DeathLine.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(DeathLine);

void DeathLine::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, maskPoint);
}

void DeathLine::OnCollisionEnter(const Collision& c) {
    if (c.object) Touched(*c.object);
}

void DeathLine::OnTriggerEnter(Collider& other) {
    Touched(other.object());
}

void DeathLine::Touched(SceneObject& other) {
    if (other.compareTag(tag::Bullet)) {
        engine().destroy(other);
        return;
    }
    if (!other.compareTag(tag::Player)) return;
    if (maskPoint) other.transform().setPosition(maskPoint->position());
    // The delayed call holds a Ref and tests it again, because the hero may be gone by the time it
    // runs.
    Ref<BoxCollider> box(other.getComponent<BoxCollider>());
    if (!box) return;
    // Disabled after the move; without a box the hero is still moved, but nothing is scheduled.
    box->setEnabled(false);
    invoke(
        [box] {
            if (box) box->setEnabled(true);
        },
        kColliderOffTime);
}

}  // namespace gunline
