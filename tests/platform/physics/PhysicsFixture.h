#pragma once
// A small physics scene for the physics tests: an engine with a world, objects with shapes,
// and a behaviour that counts the contact and trigger calls it gets.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace gunline::testing {

class ContactLog : public Behaviour {
    GUNLINE_COMPONENT(ContactLog)
  public:
    int enter = 0, stay = 0, exit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    std::string lastOther;
    Collision last;     ///< the latest call's
    Collision entered;  ///< the latest enter call's

    void OnCollisionEnter(const Collision& c) override { ++enter, note(c), entered = c; }
    void OnCollisionStay(const Collision& c) override { ++stay, note(c); }
    void OnCollisionExit(const Collision& c) override { ++exit, note(c); }
    void OnTriggerEnter(Collider& c) override { ++triggerEnter, lastOther = c.object().name(); }
    void OnTriggerStay(Collider& c) override { ++triggerStay, lastOther = c.object().name(); }
    void OnTriggerExit(Collider& c) override { ++triggerExit, lastOther = c.object().name(); }

  private:
    void note(const Collision& c) {
        last = c;
        lastOther = c.object ? c.object->name() : "";
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() { engine.addSystem(world); }

    /// One frame of exactly one physics step.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(Clock::kFixedStep);
    }

    SceneObject& box(const std::string& name, Vec2 at, Vec2 size = {1, 1},
                     const char* layer = "Default", SceneObject* parent = nullptr) {
        SceneObject& o = engine.createObject(name, parent);
        o.setLayer(layerIndex(layer));
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }
    SceneObject& ground(Vec2 at = {0, 0}, const char* layer = "Ground") {
        return box("Ground", at, {20, 1}, layer);
    }
    /// A dynamic 1 × 1 box with a contact log.
    SceneObject& crate(const std::string& name, Vec2 at, const char* layer = "Default") {
        SceneObject& o = box(name, at, {1, 1}, layer);
        o.addComponent<RigidBody>();
        o.addComponent<ContactLog>();
        return o;
    }
    static ContactLog& log(SceneObject& o) { return *o.getComponent<ContactLog>(); }
    static RigidBody& body(SceneObject& o) { return *o.getComponent<RigidBody>(); }

    // The world goes before the engine; it must cope with the scene outliving it.
    Engine engine;
    PhysicsWorld world;
};

}  // namespace gunline::testing
