/*
 * Stateless helpers that look up the hero or a template at the moment of the call. Where one is
 * absent they skip the work or return a neutral value, so the gunmen need no checks of their own.
 * Straight shots and death effects arrange their own removal when they are created.
 */
#include "enemies/SniperRules.h"

#include <cmath>

#include "enemies/EnemyRules.h"
#include "objects/CoinBurst.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

namespace {
// Folds an empty name and a failed lookup into one null, so callers test once.
const Template* templateOf(const AssetName& name) {
    return name.empty() ? nullptr : Templates::get(name.name);
}
}  // namespace

float SniperRules::FaceHero(Transform& sniper, float current) {
    SceneObject* hero = Hero::Object();
    if (!hero) return current;
    // Equal x counts as the hero being on the left: both at 5 gives scale 1 and a travel of −10.
    if (sniper.position().x >= hero->transform().position().x) {
        sniper.setLocalScale({1, 1, 1});
        return -kShotTravel;
    }
    sniper.setLocalScale({-1, 1, 1});
    return kShotTravel;
}

float SniperRules::HeroDistanceX(const Transform& sniper) {
    SceneObject* hero = Hero::Object();
    // Infinity exceeds any finite range, so a gunman that checks distance holds still without a
    // hero.
    if (!hero) return INFINITY;
    return std::fabs(hero->transform().position().x - sniper.position().x);
}

bool SniperRules::IsHero(const Collider& other) {
    return other.object().compareTag(tag::Player);
}

SceneObject* SniperRules::FireStraightShot(const SceneObject& shooter, const AssetName& bullet,
                                           Vec3 muzzle, float rotationZ, float travel,
                                           float duration) {
    const Template* t = templateOf(bullet);
    if (!t) return nullptr;
    SceneObject& shot = t->instantiate(muzzle, rotationZ);
    // Relative, so the travel adds to the start: from local x 3, a travel of −10 ends at −7.
    tween::localMoveX(shot.transform(), travel, duration)
        .setRelative()
        .setEase(Ease::Linear)
        .onComplete([s = Ref<SceneObject>(&shot)] {
            // The shot may have been destroyed before its travel ends; the Ref then tests false.
            if (s) engine().destroy(*s);
        });
    TraceShot(shooter, muzzle, travel);
    return &shot;
}

void SniperRules::TraceShot(const SceneObject& shooter, Vec3 from, float dx) {
    trace("enemy_shot").add("name", shooter.name()).add("x", from.x).add("y", from.y).add("dx", dx);
}

void SniperRules::Burst(const AssetName& drop, int count, Vec3 at, float rotationZ) {
    if (const Template* t = templateOf(drop)) CoinBurst(*t, count, at, rotationZ);
}

void SniperRules::DeathEffect(const AssetName& effect, const Transform& at) {
    const Template* t = templateOf(effect);
    if (!t) return;
    engine().destroy(t->instantiate(at.position(), at.rotationZ()), kEffectLife);
}

void SniperRules::ShakeCamera() {
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
}

void SniperRules::TraceUncountedDeath(const SceneObject& sniper) {
    Vec3 p = sniper.transform().position();
    trace("enemy_died")
        .add("name", sniper.name())
        .add("x", p.x)
        .add("y", p.y)
        .add("counted", false);
}

}  // namespace gunline
