/*
 * Kills the hero on trigger entry and then leaves a short-lived impact, chosen by IsBullet01, at
 * the spot.
 */
#include "bosses/AttackBoxMiniboss01.h"

#include "enemies/EnemyRules.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(AttackBoxMiniboss01);

void AttackBoxMiniboss01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, IsBullet01);
    GUNLINE_FIELD(f, Impact01);
    GUNLINE_FIELD(f, Impact02);
}

void AttackBoxMiniboss01::OnTriggerEnter(Collider& other) {
    SceneObject& hero = other.object();
    if (!hero.compareTag(tag::Player) || !EnemyRules::OnPlayerLayer(hero)) return;
    // Taken before the kill, so that the impact stands where the hero was hit whatever the kill
    // does to it.
    const Vec3 at = hero.transform().localPosition();
    EnemyRules::KillHero();
    const AssetName& impact = IsBullet01 ? Impact01 : Impact02;
    // With no impact set or found, the hero still dies; just the effect is left out.
    const Template* t = impact.empty() ? nullptr : Templates::get(impact.name);
    if (!t) return;
    engine().destroy(t->instantiate(at, 0), kImpactTime);
}

}  // namespace gunline
