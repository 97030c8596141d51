#pragma once
// A small gameplay scene for the rail's tests: an engine with input, physics and tweens, the
// main camera with its rail, and the real hero (no gravity), steered with the stick as a player
// steers it. A fixture
// boss waits on layer "Miniboss" and counts the "activeBoss" messages it gets.

#include <gtest/gtest.h>

#include <string>

#include "data/DataGameGlobal.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "play/IamCheckFightBoss.h"
#include "play/SmoothPoint.h"
#include "player/PlayerController.h"

namespace gunline::testing {

class BossProbe : public Behaviour {
    GUNLINE_COMPONENT(BossProbe)
  public:
    int activeBoss = 0;
    void OnMessage(const Message& m) override {
        if (m.is("activeBoss")) ++activeBoss;
    }
};

class RailTest : public ::testing::Test {
  protected:
    RailTest() {
        Log::setConsoleLevel(LogLevel::Error);
        Input::get().reset();
        engine.addSystem(input);
        engine.addSystem(world);
        engine.addSystem(tweens);
        DataGameGlobal::ResetToDefaults();
        SmoothPoint::XLastObject = 1000;
        SmoothPoint::IsLockCamera = true;
    }
    ~RailTest() override {
        Input::get().reset();
        DataGameGlobal::ResetToDefaults();
        SmoothPoint::XMin = 0;
        SmoothPoint::XLastObject = 0;
        SmoothPoint::IsLockCamera = false;
    }

    /// The hero at `at`, switched on again after the rail's start switched it off.
    PlayerController& makeHero(Vec2 at) {
        SceneObject& o = engine.createObject("Hero");
        o.setTag("Player");
        o.setLayer(layerIndex("Player"));
        o.transform().setPosition({at.x, at.y, 0});
        // Drawn at three times its size, as running turns it: a 1 × 2 box in the world.
        o.transform().setLocalScale({3, 3, 1});
        o.addComponent<BoxCollider>().setSize({1.0f / 3, 2.0f / 3});
        o.addComponent<RigidBody>().setGravityScale(0);
        // Made by name, so the hero's own file builds it with everything it refers to.
        auto& made = o.addComponent(ComponentRegistry::instance().create("PlayerController"));
        return dynamic_cast<PlayerController&>(made);
    }
    /// Camera rig: "Camera Rig" (what shakes) holding "Main Camera" with its rail.
    SmoothPoint& makeRail(Vec2 at) {
        SceneObject& rig = engine.createObject("Camera Rig");
        SceneObject& cam = engine.createObject("Main Camera", &rig);
        cam.setTag("MainCamera");
        cam.transform().setPosition({at.x, at.y, -10});
        cam.addComponent<Camera>();
        return cam.addComponent<SmoothPoint>();
    }
    /// Starts everything made so far, then switches the hero back on as the spawn would.
    void begin() {
        frames(1);
        if (hero) hero->object().setActive(true);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    float cameraX() const { return rail->transform().position().x; }
    /// Holds the stick from the next frame on: 1 runs right, −1 left (9 units/s), 0 lets go.
    void run(float stick) { Input::get().setScriptAxis(stick); }
    /// Runs frames until `done` holds, at most `maxSeconds`; false if it never did.
    template <class Done>
    bool until(Done done, double maxSeconds = 5) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !done(); ++i) frames(1);
        return done();
    }

    SceneObject& makeBoss(Vec2 at) {
        SceneObject& o = engine.createObject("Fixture Boss");
        o.setTag("Enemy");
        o.setLayer(layerIndex("Miniboss"));
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<BossProbe>();
        o.setActive(false);
        return o;
    }
    SceneObject& makeGround(Vec2 at, Vec2 size) {
        SceneObject& o = engine.createObject("Ground");
        o.setTag("Ground");
        o.setLayer(layerIndex("Ground"));
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }
    SceneObject& makeMarker(const std::string& name, Vec2 at) {
        SceneObject& o = engine.createObject(name);
        o.transform().setPosition({at.x, at.y, 0});
        return o;
    }
    template <class Entry = IamCheckFightBoss>
    Entry& makeArena(Vec2 at) {
        SceneObject& o = engine.createObject("Arena Entry");
        o.transform().setPosition({at.x, at.y, 0});
        auto& box = o.addComponent<BoxCollider>();
        box.setSize({1, 10});
        box.setTrigger(true);
        return o.addComponent<Entry>();
    }

    Engine engine;
    InputSystem input{engine};
    PhysicsWorld world;
    TweenSystem tweens;
    PlayerController* hero = nullptr;
    SmoothPoint* rail = nullptr;
};

}  // namespace gunline::testing
