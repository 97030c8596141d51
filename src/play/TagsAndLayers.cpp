/*
 * Fills the engine's global tables with the game's tags, layer names and sorting layers, then sets
 * the defaults that refer to them. It keeps no state of its own. The lists come before the
 * defaults, which pick their entries by name, so a name changed in one place must change in the
 * other.
 */
#include "play/TagsAndLayers.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/assets/LevelBuilder.h"
#include "platform/core/Layers.h"
#include "platform/core/Tags.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TileRenderer.h"

namespace gunline {

void RegisterTagsAndLayers() {
    Tags::add({tag::Player, tag::Enemy, tag::Ground, tag::Box, tag::Rock, tag::Bullet,
               tag::BulletEnemy, tag::DeadLine, tag::NextLevel, tag::MainCamera, tag::BossFight,
               tag::RedBox, tag::BlueBox, tag::Coin});
    // The object pool's kinds are tags too.
    Tags::add({"BulletMachine", "BulletSonicSound", "Bullet5", "RadiateBullet", "ChildBullet",
               "Rocket", "EffBulletColEnemy", "EffBulletColEnemy2", "EffBulletColEnemy3",
               "EffBulletColEnemy4", "EffBulletColEnemy5", "EffectShotgun"});

    struct Row {
        int index;
        const char* name;
    };
    // Pairs each number with its text because the constants in the header are plain integers and
    // carry no name. A new layer constant needs a row here too, or its number stays unnamed.
    static constexpr Row kLayers[] = {
        {layer::Player, "Player"},
        {layer::NoDie, "NoDie"},
        {layer::Enemy, "Enemy"},
        {layer::Miniboss, "Miniboss"},
        {layer::Ground, "Ground"},
        {layer::NoColision, "NoColision"},
        {layer::JumpBoost, "JumpBoost"},
        {layer::Box, "Box"},
        {layer::Rock, "Rock"},
        {layer::Coin, "Coin"},
        {layer::Bullet, "Bullet"},
        {layer::BulletEnemy, "BulletEnemy"},
        {layer::Trigger, "Trigger"},
        {layer::Effect, "Effect"},
        {layer::Background, "Background"},
        {layer::FingerPoint, "FingerPoint"},
        {layer::HeroSensor, "HeroSensor"},
    };
    // For example, number 8 gets the name "Player" and number 24 gets "HeroSensor".
    for (const Row& r : kLayers) Layers::get().setName(r.index, r.name);

    LevelBuilder::groundTag = tag::Ground;
    // The layer is given by name, not number, so this text must match the row that names
    // layer::Ground.
    LevelBuilder::groundLayer = "Ground";

    // Drawing order, back to front.
    SortingLayers::define({"Background", "Default", "Ground", "Object", "Enemy", "Player", "Bullet",
                           "Effect", "Foreground", "UI"});
    // Both defaults must be names from the list above. "Ground" is third there, so tiles are drawn
    // behind enemies and the hero, while "Effect" puts particles in front of bullets but behind
    // the foreground and UI.
    TileRenderer::defaultSortingLayer = "Ground";
    ParticleSystem::defaultSortingLayer = "Effect";
}

}  // namespace gunline
