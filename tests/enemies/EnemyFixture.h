/*
 * Steps a real engine in sixtieths of a second, so a test lays blocks, spawns templates, lets
 * frames pass and then reads positions and counters. The fixture itself is the Hero registered in
 * the active scene: what enemies do to the hero ends in its counters, while the "Hero" object is
 * just a body to see and touch. Assets root, template store, difficulty and mission counters are
 * static and outlive a test, so SetUp and TearDown set them around each one. Destruction may still
 * be pending when a test looks, which is why tests keep a Ref and ask gone().
 */
#pragma once
// A small level for the enemy tests: an engine with physics (the game's collision matrix),
// skeletons and tweens, the game's own templates, and a stand-in hero that counts its deaths
// and ignores them while on "NoDie", as the hero does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataGameGlobal.h"
#include "enemies/EnemyRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonSystem.h"
#include "platform/anim/TweenSystem.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"

#include "menus/MissionManager.h"

namespace gunline::testing {

class EnemyTest : public ::testing::Test, public Hero {
  protected:
    EnemyTest() {
        engine.addSystem(world);
        engine.addSystem(skeletons);
        engine.addSystem(tweens);
    }
    void SetUp() override {
        // Order matters here: the old root is kept for TearDown, then the new one is set, because
        // the physics settings and the templates are looked up under it.
        savedRoot_ = assetsRoot();
        setAssetsRoot(GUNLINE_SOURCE_ASSETS);
        Templates::clear();
        world.loadSettings(assetPath("physics.json"));
        Log::setConsoleLevel(LogLevel::Error);
        DataGameGlobal::DifficultLevel = 0;
        Hero::PutIn(engine.activeScene(), *this);
        MissionManager::ResetCounters();
    }
    void TearDown() override {
        // The scene must let go of this Hero before the fixture's own members are destroyed.
        Hero::TakeOut(engine.activeScene(), *this);
        DataGameGlobal::DifficultLevel = 0;
        // Tests of fired shots set such flags, and a value left on would change how shots fly in
        // later tests.
        DataGameGlobal::IsRedirectBullet = false;
        DataGameGlobal::IsRight = false;
        setAssetsRoot(savedRoot_);
        Templates::clear();
    }

    // --- the stand-in hero ----------------------------------------------------------------
    SceneObject* heroObject() override { return hero; }
    int weaponDamage() const override { return heroDamage; }
    bool isDead() const override { return heroDead; }
    void CharacterDie() override {
        // The layer is read at the moment of the blow, so a test can switch protection on or off
        // by moving the hero to another layer. A death does not set heroDead, so a second blow
        // counts again.
        if (hero && hero->layer() == layerIndex("NoDie")) return;
        ++heroDeaths;
    }
    void countKill() override { ++heroKills; }
    // Null until placeMuzzle has been called.
    Transform* muzzle() override { return heroMuzzle ? &heroMuzzle->transform() : nullptr; }

    /// A 1 × 2 hero held in place at `at` (dynamic, as the hero is, so that static troops
    /// touch it too).
    SceneObject& placeHero(Vec2 at, const char* layer = "Player") {
        // Each call makes a further object and points hero at it. An earlier one stays in the
        // level until the test destroys it.
        SceneObject& o = engine.createObject("Hero");
        o.setTag("Player");
        o.setLayer(layerIndex(layer));
        o.transform().setPosition({at.x, at.y, 0});
        auto& body = o.addComponent<RigidBody>();
        // No gravity and a full freeze keep the hero exactly where it was put, so distances in the
        // tests hold with or without a floor below it.
        body.setGravityScale(0);
        body.setConstraints(RigidBody::FreezeAll);
        o.addComponent<BoxCollider>().setSize({1, 2});
        hero = &o;
        return o;
    }
    /// The hero's muzzle at `at`, where the shot emitters fire from.
    SceneObject& placeMuzzle(Vec2 at) {
        heroMuzzle = &engine.createObject("FirePoint");
        heroMuzzle->transform().setPosition({at.x, at.y, 0});
        return *heroMuzzle;
    }
    void moveHero(Vec2 to) { hero->transform().setPosition({to.x, to.y, 0}); }

    // --- the level ----------------------------------------------------------------------------
    SceneObject& block(Vec2 centre, Vec2 size, const char* tag = "Ground") {
        SceneObject& o = engine.createObject("Block");
        o.setTag(tag);
        o.setLayer(layerIndex("Ground"));
        o.transform().setPosition({centre.x, centre.y, 0});
        // The size is the full width and height about the centre: floor(-20, 20) becomes a block
        // 40 wide and 1 high centred at (0, −0.5), so its top is at 0.
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }
    /// A floor whose top is at y = 0 from x0 to x1.
    SceneObject& floor(float x0, float x1) { return block({(x0 + x1) / 2, -0.5f}, {x1 - x0, 1}); }

    // The name must be that of a template under the assets root. The object has not run a frame
    // yet, so a test can still set fields before its first one.
    SceneObject& spawn(const std::string& name, Vec2 at) {
        const Template* t = Templates::get(name);
        EXPECT_NE(t, nullptr) << name;
        return t->instantiate(engine, {at.x, at.y, 0});
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    // Rounds to the nearest frame: 1.01 s is 60.6 frames and runs 61.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    // The message carries no amount. Enemies take the damage from weaponDamage(), so a test sets
    // heroDamage before it hits.
    void hit(SceneObject& enemy, int times = 1) {
        for (int i = 0; i < times; ++i) enemy.sendMessage(EnemyRules::kDamageMessage);
    }
    // True both when the object has been removed and when its removal is merely due, so the answer
    // does not hang on which point of the frame it is asked at.
    static bool gone(const Ref<SceneObject>& o) { return !o || o->destroyPending(); }
    std::vector<SceneObject*> live(const std::string& name) {
        std::vector<SceneObject*> found;
        engine.visitAll([&](SceneObject& o) {
            if (o.name() == name && !o.destroyPending()) found.push_back(&o);
        });
        return found;
    }
    int liveCount(const std::string& name) {
        int n = 0;
        engine.visitAll([&](SceneObject& o) { n += o.name() == name && !o.destroyPending(); });
        return n;
    }

    Engine engine;
    PhysicsWorld world;
    SkeletonSystem skeletons;
    TweenSystem tweens;
    SceneObject* hero = nullptr;
    SceneObject* heroMuzzle = nullptr;
    int heroDamage = 10;
    bool heroDead = false;
    int heroDeaths = 0;
    int heroKills = 0;

  private:
    std::string savedRoot_;
};

}  // namespace gunline::testing
