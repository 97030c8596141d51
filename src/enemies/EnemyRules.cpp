/*
 * Gathers the steps that enemies share as static functions: scaling health, showing and applying
 * hits, reporting kills, killing the hero and playing animations. It keeps no state of its own;
 * the difficulty, hero, mission counts and templates are looked up at each call. Effects that last
 * longer than a call run as a routine on the enemy or as tweens on the spawned text. Lookups that
 * find no hero, template or skeleton end quietly, so callers need no checks of their own.
 */
#include "enemies/EnemyRules.h"

#include <string>

#include "data/DataGameGlobal.h"
#include "data/GameSettings.h"
#include "menus/MissionManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/render/TextMesh.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"
#include "play/TagsAndLayers.h"
#include "player/HeroShot.h"

namespace gunline {

// --- difficulty ------------------------------------------------------------------------------

int EnemyRules::DifficultyMultiplier(int difficultLevel) {
    switch (difficultLevel) {
        case 1:
            return 2;  // Normal
        case 2:
            return 4;  // Hard
        default:
            return 1;  // Easy, and any value the game does not know
    }
}

int EnemyRules::CheckLevelHealthEnemy(int maxHealth) {
    // The scaled value is only returned. Feeding it back in would scale it again: 80 on Normal
    // gives 160, then 320.
    return maxHealth * DifficultyMultiplier(DataGameGlobal::DifficultLevel);
}

// --- hits ------------------------------------------------------------------------------------

void EnemyRules::ChangeColor(Behaviour& owner, SkeletonAnimation* skeleton) {
    // With flashes turned off in the settings the skeleton is never tinted, so no routine is
    // needed to restore it.
    if (!skeleton || !GameSettings::Flashes()) return;
    skeleton->setColor(Color::red());
    owner.startRoutine(FlashBack(Ref<SkeletonAnimation>(skeleton)));
}

Routine EnemyRules::FlashBack(Ref<SkeletonAnimation> skeleton) {
    co_await wait(kFlashTime);
    // The skeleton may have been destroyed during the wait, so the reference is checked again.
    if (skeleton) skeleton->setColor(Color::white());
}

void EnemyRules::addEffectTextDamage(Vec2 point) {
    const Template* number = Templates::get(kDamageNumber);
    if (!number) return;
    // Spreads the numbers of quick hits so that they do not cover each other. Each axis shifts by
    // -0.2, -0.1, 0 or 0.1 units.
    Vec3 at{point.x + RandomWhole(-2, 1) * 0.1f, point.y + RandomWhole(-2, 1) * 0.1f, 0};
    SceneObject& text = number->instantiate(at);
    if (TextMesh* mesh = text.getComponentInChildren<TextMesh>()) {
        mesh->setSortingLayer("Enemy");
        mesh->orderInLayer = kNumberSortingOrder;
        mesh->text = std::to_string(Hero::Damage());
        // The fade runs from 0.5 s to 1 s, ending together with the growth and the rise, and its
        // end removes the text.
        tween::fade(*mesh, 0, kNumberFadeTime)
            .setDelay(kNumberFadeDelay)
            .setEase(Ease::Linear)
            .onComplete([obj = Ref<SceneObject>(&text)] {
                if (obj) engine().destroy(*obj);
            });
    } else {
        // With no mesh there is no fade to end the object, so a timer removes it after the same
        // 0.5 + 0.5 = 1 s.
        engine().destroy(text, kNumberFadeDelay + kNumberFadeTime);
    }
    Transform& t = text.transform();
    tween::scale(t, Vec3{kNumberScale, kNumberScale, kNumberScale}, kNumberGrowTime)
        .setEase(Ease::OutBack);
    // Relative, so the text rises 1 unit from where it appeared instead of moving to y = 1.
    tween::moveY(t, kNumberRise, kNumberGrowTime).setRelative().setEase(Ease::Linear);
}

int EnemyRules::TakeHeroHit(const SceneObject& target, int& health) {
    // Read once, so that the health lost, the trace and the returned amount agree. Health is not
    // held at 0.
    const int amount = Hero::Damage();
    health -= amount;
    TraceHit(target, amount, health);
    return amount;
}

void EnemyRules::TraceHit(const SceneObject& target, int amount, int hp) {
    trace("hit").add("target", target.name()).add("amount", amount).add("hp", hp);
}

// --- kills -----------------------------------------------------------------------------------

void EnemyRules::CountKill(const SceneObject& enemy) {
    // There is no guard against a second call for the same enemy; the caller must make sure of
    // that, as EnemyController does with isDie. The enemy must still exist, since its name and
    // position are read here.
    if (Hero* hero = Hero::Find()) hero->countKill();
    Vec3 p = enemy.transform().position();
    trace("enemy_died").add("name", enemy.name()).add("x", p.x).add("y", p.y);
    MissionManager::CountKill(enemy);
}

void EnemyRules::CountSpawned(const SceneObject& enemy) {
    MissionManager::CountSpawned(enemy);
}

// --- the hero --------------------------------------------------------------------------------

void EnemyRules::KillHero() {
    if (Hero* hero = Hero::Find()) hero->CharacterDie();
}

bool EnemyRules::OnPlayerLayer(const SceneObject& object) {
    // Tests the layer, not the tag: an object can carry the Player tag and still fail here.
    return object.layer() == layer::Player;
}

// --- shared helpers --------------------------------------------------------------------------

TrackEntry* EnemyRules::PlayAnim(SkeletonAnimation* skeleton, std::string_view name, bool loop,
                                 std::function<void()> onEnd) {
    // On this path onEnd is dropped, not called. Callers that depend on it must test for null and
    // do the follow-up themselves, as EnemyController does.
    if (!skeleton || !skeleton->valid()) return nullptr;
    AnimCallback done;
    // Wrapped only when given, so that an empty onEnd leaves done empty and nothing is attached
    // below.
    if (onEnd) done = AnimCallback([fn = std::move(onEnd)](TrackEntry&) { fn(); });
    // Through the actor's animation controller where it has one, so that its boss event list
    // hears the troop's animation events; a hard cut either way.
    if (auto* controller = skeleton->object().getComponent<SkeletonAnimController>())
        return controller->PlayAnimBoss(name, loop, false, 0, std::move(done));
    TrackEntry* entry = skeleton->state().setAnimation(0, name, loop);
    if (!entry) return nullptr;
    // Zero mix time makes the new animation take over at once, without blending from the old one.
    entry->mixDuration = 0;
    entry->delay = 0;
    if (done) SkeletonAnimController::AttachOnEnd(*entry, done);
    return entry;
}

void EnemyRules::ShowPooledEffect(std::string_view tag, Vec3 position) {
    heroshot::showPooledEffect(tag, position);
}

int EnemyRules::RandomWhole(int lo, int hi) {
    // The engine's range leaves out its upper end, so 1 is added to include hi. For (-2, 1) the
    // call is range(-2, 2), giving -2, -1, 0 or 1.
    return gameRandom().range(lo, hi + 1);
}

}  // namespace gunline
