#pragma once
// A small gameplay scene for the rail's tests: an engine with physics and tweens, the main
// camera with its rail, and a hero that the test steers by velocity (no gravity). A fixture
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
        engine.addSystem(world);
        engine.addSystem(tweens);
        DataGameGlobal::ResetToDefaults();
        SmoothPoint::XLastObject = 1000;
        SmoothPoint::IsLockCamera = true;
    }
    ~RailTest() override {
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
        o.addComponent<BoxCollider>().setSize({1, 2});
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
    void run(float vx) {
        hero->rigidBody = hero->object().getComponent<RigidBody>();
        hero->object().getComponent<RigidBody>()->setVelocity({vx, 0});
        hero->isMove = vx != 0;
        PlayerController::isRight = DataGameGlobal::IsRight = vx >= 0;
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
    PhysicsWorld world;
    TweenSystem tweens;
    PlayerController* hero = nullptr;
    SmoothPoint* rail = nullptr;
};

}  // namespace gunline::testing
