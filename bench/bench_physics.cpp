// A level-like world stepped through the engine and the same bodies stepped by bare Box2D:
// 500 static tiles, 50 dynamic crates (25 of them driven every step) and 40 trigger bullets
// that fly across the level and are put back at its start. Prints both times per physics
// step and their ratio engine / bare.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <box2d/box2d.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

using namespace gunline;

namespace {

constexpr int kTiles = 500;
constexpr int kCrates = 50;
constexpr int kDriven = 25;
constexpr int kBullets = 40;
constexpr float kBulletSpeed = 40;  // units/s
constexpr float kLevelEnd = 100;    // bullets go back to the start here

Vec2 tileAt(int i) {
    // A floor with a step every 50 tiles and a few floating platforms.
    if (i < 400) return {static_cast<float>(i % 400) * 0.25f, static_cast<float>((i / 50) % 2)};
    return {static_cast<float>(i - 400), 4.0f};
}
Vec2 crateAt(int i) {
    return {2.0f + static_cast<float>(i) * 1.9f, 2.5f};
}
Vec2 bulletAt(int i) {
    return {static_cast<float>(i) * 2.5f, 2.0f + static_cast<float>(i % 3) * 0.6f};
}
Vec2 driveOf(int step, int i) {
    return {(step / 50 + i) % 2 ? 3.0f : -3.0f, 0};
}

class Driver : public Behaviour {
    GUNLINE_COMPONENT(Driver)
  public:
    int index = 0;
    int steps = 0;
    RigidBody* rb = nullptr;
    void Awake() override { rb = object().getComponent<RigidBody>(); }
    void FixedUpdate() override {
        Vec2 v = driveOf(steps++, index);
        rb->setVelocity({v.x, rb->velocity().y});
    }
};

class Bullet : public Behaviour {
    GUNLINE_COMPONENT(Bullet)
  public:
    int hits = 0;
    void FixedUpdate() override {
        Vec3 p = transform().position();
        if (p.x > kLevelEnd) transform().setPosition({0, p.y, p.z});
    }
    void OnTriggerEnter(Collider&) override { ++hits; }
};

void BM_EngineWorld(benchmark::State& state) {
    Engine engine;
    PhysicsWorld world;
    engine.addSystem(world);
    for (int i = 0; i < kTiles; ++i) {
        SceneObject& o = engine.createObject("Tile");
        o.setLayer(layerIndex("Ground"));
        o.transform().setPosition({tileAt(i).x, tileAt(i).y, 0});
        o.addComponent<BoxCollider>().setSize({0.25f, 1});
    }
    for (int i = 0; i < kCrates; ++i) {
        SceneObject& o = engine.createObject("Crate");
        o.transform().setPosition({crateAt(i).x, crateAt(i).y, 0});
        o.addComponent<BoxCollider>().setSize({0.8f, 0.8f});
        o.addComponent<RigidBody>().setConstraints(RigidBody::FreezeRotation);
        if (i < kDriven) o.addComponent<Driver>().index = i;
    }
    for (int i = 0; i < kBullets; ++i) {
        SceneObject& o = engine.createObject("Bullet");
        o.setLayer(layerIndex("Bullet"));
        o.transform().setPosition({bulletAt(i).x, bulletAt(i).y, 0});
        auto& c = o.addComponent<CircleCollider>();
        c.setRadius(0.15f);
        c.setTrigger(true);
        auto& rb = o.addComponent<RigidBody>();
        rb.setGravityScale(0);
        rb.setVelocity({kBulletSpeed, 0});
        o.addComponent<Bullet>();
    }
    world.matrix().set("Bullet", "Ground", false);
    world.matrix().set("Bullet", "Bullet", false);
    for (int i = 0; i < 100; ++i) engine.frame(Clock::kFixedStep);  // settle

    for (auto _ : state) engine.frame(Clock::kFixedStep);  // one physics step per frame
    state.counters["touching"] = static_cast<double>(world.touchingCount());
}

void BM_BareBox2D(benchmark::State& state) {
    b2World world(b2Vec2(0, PhysicsWorld::kGravity));
    // The same rule the engine's layer matrix gives: bullets pass tiles and each other.
    struct Filter : b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
            return !(a->GetUserData().pointer == 1 && b->GetUserData().pointer != 2) &&
                   !(b->GetUserData().pointer == 1 && a->GetUserData().pointer != 2);
        }
    } filter;
    struct Listener : b2ContactListener {
        int begins = 0;
        void BeginContact(b2Contact*) override { ++begins; }
    } listener;
    world.SetContactFilter(&filter);
    world.SetContactListener(&listener);
    auto fixture = [](b2Body* body, const b2Shape& shape, uintptr_t kind, bool sensor) {
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1;
        fd.friction = 0.4f;
        fd.isSensor = sensor;
        fd.userData.pointer = kind;  // 0 tile, 1 bullet, 2 crate
        body->CreateFixture(&fd);
    };
    for (int i = 0; i < kTiles; ++i) {
        b2BodyDef def;
        def.position.Set(tileAt(i).x, tileAt(i).y);
        b2PolygonShape box;
        box.SetAsBox(0.125f, 0.5f);
        fixture(world.CreateBody(&def), box, 0, false);
    }
    std::vector<b2Body*> crates, bullets;
    for (int i = 0; i < kCrates; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(crateAt(i).x, crateAt(i).y);
        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.4f);
        b2Body* b = world.CreateBody(&def);
        fixture(b, box, 2, false);
        crates.push_back(b);
    }
    for (int i = 0; i < kBullets; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.gravityScale = 0;
        def.position.Set(bulletAt(i).x, bulletAt(i).y);
        def.linearVelocity.Set(kBulletSpeed, 0);
        b2CircleShape circle;
        circle.m_radius = 0.15f;
        b2Body* b = world.CreateBody(&def);
        fixture(b, circle, 1, true);
        bullets.push_back(b);
    }
    int steps = 0;
    auto step = [&] {
        for (int i = 0; i < kDriven; ++i) {
            Vec2 v = driveOf(steps, i);
            crates[i]->SetLinearVelocity({v.x, crates[i]->GetLinearVelocity().y});
        }
        for (b2Body* b : bullets)
            if (b->GetPosition().x > kLevelEnd) b->SetTransform({0, b->GetPosition().y}, 0);
        world.Step(Clock::kFixedStep, 8, 3);
        ++steps;
    };
    for (int i = 0; i < 100; ++i) step();

    for (auto _ : state) step();
    int touching = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    state.counters["touching"] = touching;
}

/// Prints the usual table and keeps each benchmark's time per step for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> perStep;  // ns
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                perStep[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
};

}  // namespace

BENCHMARK(BM_EngineWorld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2D)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto engine = reporter.perStep.find("BM_EngineWorld"),
         bare = reporter.perStep.find("BM_BareBox2D");
    if (engine != reporter.perStep.end() && bare != reporter.perStep.end() && bare->second > 0)
        std::printf(
            "physics step: engine %.1f us, bare Box2D %.1f us, ratio engine/bare %.2f (aim <= "
            "1.3)\n",
            engine->second, bare->second, engine->second / bare->second);
    return 0;
}
