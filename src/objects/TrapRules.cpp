/*
 * Filters a touch by tag and by the hero's state before it kills and plays the sound.
 */
#include "objects/TrapRules.h"

#include "platform/core/SceneObject.h"
#include "play/Hero.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

bool TrapRules::IsHero(const SceneObject& other) {
    return other.compareTag(tag::Player);
}

bool TrapRules::HeroVulnerable() {
    Hero* hero = Hero::Find();
    if (!hero || hero->isDead()) return false;
    SceneObject* body = hero->heroObject();
    // A hero without an object counts as vulnerable; otherwise only the NoDie layer protects it.
    return !body || body->layer() != layer::NoDie;
}

bool TrapRules::HeroTouched(const SceneObject& other, const AssetName& sound) {
    if (!IsHero(other) || !HeroVulnerable()) return false;
    // Not null here, as HeroVulnerable has just found it.
    Hero* hero = Hero::Find();
    hero->CharacterDie();
    if (!sound.empty()) SoundController::PlayEfx(sound);
    return true;
}

}  // namespace gunline
