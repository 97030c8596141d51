/*
 * Ends a BulletEnemy shot with one burst, reached either from the range and overlap test in Update
 * or from a trigger contact. Both go through Burst, and both first check destroyPending, so a
 * round already on its way out cannot burst again. Only the contact path calls KillHero.
 */
#include "bosses/Bullet2BigBoss03.h"

#include "enemies/EnemyRules.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Bullet2BigBoss03);
GUNLINE_REGISTER_COMPONENT(EffectBigBoss03Atk1);

void Bullet2BigBoss03::describe(FieldVisitor& f) {
    BulletEnemy::describe(f);
    GUNLINE_FIELD(f, radius);
    GUNLINE_FIELD(f, layerMask);
}

void Bullet2BigBoss03::Awake() {
    BulletEnemy::Awake();
    // The collider's radius replaces the described one, so the overlap test in Update uses the
    // same figure as the trigger.
    if (auto* circle = object().getComponent<CircleCollider>()) radius = circle->radius();
}

void Bullet2BigBoss03::Update() {
    if (object().destroyPending()) return;
    const Vec2 here = transform().position().xy();
    // The range is the straight distance from pos0, not the length of the path flown.
    if (Vec2::distance(here, pos0) > distance || Physics::overlapCircle(here, radius, layerMask))
        Burst();
}

void Bullet2BigBoss03::OnTriggerEnter(Collider& other) {
    if (object().destroyPending()) return;
    const bool hero = other.object().compareTag(tag::Player);
    Burst();
    if (hero) EnemyRules::KillHero();
}

void Bullet2BigBoss03::explodisionEff() {
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    EnemyRules::ShowPooledEffect(kBurst, transform().position());
}

void Bullet2BigBoss03::Burst() {
    explodisionEff();
    engine().destroy(object());
}

}  // namespace gunline
