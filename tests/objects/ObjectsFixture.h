#pragma once
// A small level for the tests of the destructibles and pickups: an engine with the game's
// physics matrix and templates, a fresh in-memory store, and a stand-in hero (the scene's Hero,
// with a body tagged "Player") whose weapon damage the test sets.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataGameGlobal.h"
#include "objects/LevelLinks.h"
#include "platform/anim/TweenSystem.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/Prefs.h"
#include "play/Hero.h"

namespace gunline::testing {

class ObjectsTest : public ::testing::Test, public Hero {
  protected:
    ObjectsTest() {
        savedRoot_ = assetsRoot();
        setAssetsRoot(GUNLINE_SOURCE_ASSETS);
        Templates::clear();
        world.loadSettings(std::string(GUNLINE_SOURCE_ASSETS) + "/physics.json");
        engine.addSystem(world);
        engine.addSystem(tweens);
        prefs = std::make_unique<Prefs>();
        prefs->makeCurrent();
        DataGameGlobal::ResetToDefaults();
        LevelLinks::Clear();
        engine.frame(0);  // the scene exists and time starts
        Hero::PutIn(engine.activeScene(), *this);
    }
    ~ObjectsTest() override {
        LevelLinks::Clear();
        DataGameGlobal::ResetToDefaults();
        Templates::clear();
        setAssetsRoot(savedRoot_);
    }

    /// Frames of one physics step each.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(Clock::kFixedStep);
    }
    void seconds(double s) { step(static_cast<int>(s / Clock::kFixedStep + 0.5)); }

    SceneObject& spawn(const std::string& templateName, Vec3 at) {
        const Template* t = Templates::get(templateName);
        EXPECT_NE(t, nullptr) << templateName;
        return t->instantiate(engine, at);
    }
    SceneObject& ground(Vec2 at = {0, 0}, Vec2 size = {30, 1}) {
        SceneObject& g = engine.createObject("Ground");
        g.setTag("Ground");
        g.setLayer(layerIndex("Ground"));
        g.transform().setPosition({at.x, at.y, 0});
        g.addComponent<BoxCollider>().setSize(size);
        return g;
    }
    // --- the stand-in hero -----------------------------------------------------------------
    SceneObject* heroObject() override { return heroBody.get(); }
    int weaponDamage() const override { return heroDame; }
    void AddCoin() override {
        if (onAddCoin) onAddCoin();
    }
    void shakeCamera() override {
        if (onShake) onShake();
    }

    /// The stand-in hero's body: a 0.8 × 1.6 dynamic body tagged "Player" on layer "Player".
    SceneObject& hero(Vec2 at, float gravityScale = 1) {
        SceneObject& h = engine.createObject("Hero");
        heroBody = &h;
        h.setTag("Player");
        h.setLayer(layerIndex("Player"));
        h.transform().setPosition({at.x, at.y, 0});
        auto& body = h.addComponent<RigidBody>();
        body.setGravityScale(gravityScale);
        body.setConstraints(RigidBody::FreezeRotation);
        h.addComponent<BoxCollider>().setSize({0.8f, 1.6f});
        return h;
    }
    /// Live root objects whose name is `name`.
    std::vector<SceneObject*> live(const std::string& name) const {
        std::vector<SceneObject*> out;
        engine.visitAll([&](SceneObject& o) {
            if (o.name() == name && !o.destroyPending()) out.push_back(&o);
        });
        return out;
    }
    static bool gone(const Ref<SceneObject>& r) { return !r; }

    Engine engine;
    PhysicsWorld world;
    TweenSystem tweens;
    std::unique_ptr<Prefs> prefs;
    int heroDame = 10;
    Ref<SceneObject> heroBody;  ///< none: the stand-in has no position
    std::function<void()> onAddCoin, onShake;

  private:
    std::string savedRoot_;
};

}  // namespace gunline::testing
