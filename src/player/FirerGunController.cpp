/*
 * Switches a flame's trigger and particles on and off together and damages what the trigger
 * overlaps. Awake finds both parts and leaves them off, fire and stopFirer toggle them, and the
 * trigger callbacks send the damage. A missing collider or particle system is skipped, so the
 * other part still works.
 */
#include "player/FirerGunController.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "play/TagsAndLayers.h"
#include "player/HeroShot.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(FirerGunController);

void FirerGunController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, tickInterval);
    GUNLINE_FIELD(f, timeCount);
    GUNLINE_FIELD(f, burning);
}

void FirerGunController::Awake() {
    boxCollider = object().getComponent<BoxCollider>();
    // Children are searched in order, each with its descendants, and the first particle system
    // found is kept.
    for (auto& child : object().children())
        if (auto* p = child->getComponentInChildren<ParticleSystem>(true)) {
            pMainFlame = p;
            break;
        }
    if (boxCollider) boxCollider->setEnabled(false);
    if (pMainFlame) {
        pMainFlame->setEmission(false);
        pMainFlame->stop();
    }
}

void FirerGunController::fire() {
    // Repeated calls while burning must not restart the particles.
    if (burning) return;
    burning = true;
    if (boxCollider) boxCollider->setEnabled(true);
    if (pMainFlame) {
        pMainFlame->play();
        // Emission was turned off by Awake or the last stopFirer, so playing alone would emit
        // nothing.
        pMainFlame->setEmission(true);
    }
}

void FirerGunController::stopFirer() {
    burning = false;
    if (boxCollider) boxCollider->setEnabled(false);
    // Flames already in the air burn out by themselves.
    if (pMainFlame) pMainFlame->setEmission(false);
}

bool FirerGunController::Burns(const SceneObject& other) {
    return other.compareTag(tag::Enemy) || other.compareTag(tag::Rock) ||
           other.compareTag(tag::Ground);
}

void FirerGunController::OnTriggerEnter(Collider& other) {
    if (Burns(other.object())) heroshot::sendPlayerDamage(other.object());
}

void FirerGunController::OnTriggerStay(Collider& other) {
    // Runs per overlapping collider, not per physics step. With 0.03 s steps and an interval of
    // 0.1, the fourth call reaches 0.12 and ticks; with two targets that is already in the second
    // step.
    timeCount += gameClock().fixedDeltaTime();
    if (timeCount <= tickInterval) return;
    // The tick is used up by whichever collider this call is for, even one that doesn't burn.
    timeCount = 0;
    if (Burns(other.object())) heroshot::sendPlayerDamage(other.object());
}

}  // namespace gunline
