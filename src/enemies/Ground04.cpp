/*
 * Stands a troop on the floor beneath it and lets it swing or idle by the hero's horizontal
 * distance. Start sets the pose, health and position, and Update picks the animation for as long
 * as health is above zero. Damage runs from playerDamage to CheckDie, which counts the kill and
 * leaves the removal to the end of "die".
 */
#include "enemies/Ground04.h"

#include <cmath>

#include "enemies/EnemyRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Ground04);

void Ground04::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, FireRate);
    GUNLINE_FIELD(f, DistanceBoomerang);
    GUNLINE_FIELD(f, MaxHealthEnemy);
    GUNLINE_FIELD(f, remainingHP);
    GUNLINE_FIELD(f, Duration);
    GUNLINE_FIELD(f, GroundProbe);
    GUNLINE_FIELD(f, boomerang);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, NextFire);
    GUNLINE_FIELD(f, CurrentHealthEnemy);
    GUNLINE_FIELD(f, isDie);
}

void Ground04::Start() {
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimation>();
    EnemyRules::PlayAnim(skeleton.get(), "idle", true);
    CheckLevelHealthEnemy();
    // Stand on whatever floor is under the placement point.
    Vec3 p = transform().position();
    LayerMask floors = LayerMask::of({layer::Ground, layer::NoColision, layer::Box, layer::Rock});
    // If no floor lies within GroundProbe below, the troop keeps the position it was placed at.
    if (RaycastHit hit = Physics::raycast(p.xy(), {0, -1}, GroundProbe, floors)) {
        CircleCollider* circle = object().getComponent<CircleCollider>();
        // Rests the circle's lowest point on the floor: radius 0.6 with offset y 0.1 raises the
        // troop by 0.5.
        float lift = circle ? circle->radius() - circle->offset().y : 0;
        transform().setPosition({p.x, hit.point.y + lift, 0});
    }
}

// Writes the adjusted value back over MaxHealthEnemy, so it is meant to run once; a second call
// would apply the rule to its own result.
void Ground04::CheckLevelHealthEnemy() {
    MaxHealthEnemy = EnemyRules::CheckLevelHealthEnemy(MaxHealthEnemy);
    CurrentHealthEnemy = MaxHealthEnemy;
}

void Ground04::Update() {
    if (CurrentHealthEnemy <= 0) return;
    SceneObject* hero = Hero::Object();
    // A missing hero counts as infinitely far away, which sends the troop down the idle branch.
    float dx =
        hero ? std::fabs(hero->transform().position().x - transform().position().x) : INFINITY;
    if (dx > DistanceBoomerang) {
        SkeletonAnimation* s = skeleton.get();
        TrackEntry* current = s && s->valid() ? s->state().current(0) : nullptr;
        // Also cuts a swing short when the hero leaves the range, since "attack" is then the
        // current animation.
        if (!current || current->name() != "idle") EnemyRules::PlayAnim(s, "idle", true);
    } else if (gameClock().time() > NextFire) {
        // The wait runs from the start of a swing: one begun at 10 s with FireRate 2 allows the
        // next just after 12 s.
        NextFire = static_cast<float>(gameClock().time() + FireRate);
        Attack();
    }
}

void Ground04::Attack() {
    EnemyRules::PlayAnim(skeleton.get(), "attack", false, [this] {
        // Guards against a swing's end putting "idle" over the "die" animation.
        if (!isDie) EnemyRules::PlayAnim(skeleton.get(), "idle", true);
    });
}

void Ground04::OnCollisionEnter(const Collision& c) {
    if (c.object && c.object->compareTag(tag::Player)) EnemyRules::KillHero();
}

void Ground04::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

void Ground04::playerDamage() {
    if (CurrentHealthEnemy <= 0) return;
    EnemyRules::TakeHeroHit(object(), CurrentHealthEnemy);
    CheckDie();
}

void Ground04::CheckDie() {
    if (CurrentHealthEnemy > 0 || isDie) return;
    object().setLayer(layer::NoColision);
    if (!EnemyRules::PlayAnim(skeleton.get(), "die", false, [this] { engine().destroy(object()); }))
        engine().destroy(object());
    EnemyRules::CountKill(object());
    isDie = true;
}

}  // namespace gunline
