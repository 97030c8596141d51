/*
 * Takes a life from the hero on entry and plays the hit sound.
 */
#include "objects/DeathObject.h"

#include "objects/TrapRules.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/Hero.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(DeathObject);

void DeathObject::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, fx_hit);
}

void DeathObject::OnTriggerEnter(Collider& other) {
    if (!TrapRules::IsHero(other.object()) || !TrapRules::HeroVulnerable()) return;
    Hero* hero = Hero::Find();
    // With 1 life left the entry still counts; at 0 it ends here, before both damage and sound.
    if (!hero || hero->livesLeft() <= 0) return;
    hero->TakeDame(kDamage);
    SoundController::PlayEfx(fx_hit);
}

}  // namespace gunline
