// Physics on level 1's real bodies: the bot plays level 1 on Easy headless; ten seconds in, the
// simulation is copied body by body, fixture by fixture (shapes, materials, velocities and the
// layer matrix as a contact filter) into a bare Box2D world. For the next steps of play, the
// copy is first brought to the engine's state (positions, speeds, sleep; made anew, and that
// step left out, when bodies came or went), then each physics step of the engine (following
// moved transforms, the step, writing positions back and the contact calls) is timed, and the
// bare copy is stepped from the same state and timed right after it, so that both do the same
// work under the same load on the machine. The engine's share is the ratio of the medians.
//
// Then a crowd: 1000 troops dropped on two screens around the hero of level 1, and the CPU
// time of the game's frames that follow (p50), with the contacts touching.
//
//     build/bench/bench_physics [--steps N] [--no-crowd] [--figures]

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "GameStartup.h"
#include "platform/app/App.h"
#include "platform/app/Startup.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/Figures.h"

using namespace gunline;

namespace {

constexpr long kCopyAtFrame = 600;  // 10 s into the level
constexpr int kVelocityIterations = 8, kPositionIterations = 3;

/// A clock cheap enough to time a step of a few microseconds (the process CPU clock costs
/// about as much as what it would time); medians keep out what other programs take.
double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// A bare Box2D world holding a copy of another's bodies; layers ride in the fixtures' user
/// data, and the engine's matrix decides which pairs collide.
struct BareWorld : b2ContactFilter, b2ContactListener {
    b2World world{b2Vec2(0, PhysicsWorld::kGravity)};
    std::vector<std::pair<b2Body*, b2Body*>> twins;  ///< original, copy; in list order
    bool collides[32][32] = {};
    int begins = 0, ends = 0;

    BareWorld(b2World& from, const CollisionMatrix& matrix) {
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) collides[a][b] = matrix.collides(a, b);
        world.SetGravity(from.GetGravity());
        world.SetContactFilter(this);
        world.SetContactListener(this);
        for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.gravityScale = b->GetGravityScale();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.awake = b->IsAwake();
            def.enabled = b->IsEnabled();
            b2Body* copy = world.CreateBody(&def);
            twins.push_back({b, copy});
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                const auto* c = reinterpret_cast<const Collider*>(f->GetUserData().pointer);
                fd.userData.pointer = c ? static_cast<uintptr_t>(c->object().layer()) : 0;
                copy->CreateFixture(&fd);
            }
            if (b->GetType() == b2_dynamicBody) {
                b2MassData m;
                b->GetMassData(&m);
                copy->SetMassData(&m);
            }
        }
    }
    /// Puts every copy where its original is now, at its speed, awake or not, so that both
    /// worlds step from the same state. False when the original world's bodies changed (a
    /// body made or gone since the copy): the copy is then out of date.
    bool follow(b2World& from) {
        if (static_cast<size_t>(from.GetBodyCount()) != twins.size()) return false;
        size_t i = 0;
        for (b2Body* b = from.GetBodyList(); b; b = b->GetNext(), ++i) {
            auto [original, copy] = twins[i];
            if (original != b) return false;
            if (!(copy->GetPosition() == b->GetPosition()) || copy->GetAngle() != b->GetAngle())
                copy->SetTransform(b->GetPosition(), b->GetAngle());
            copy->SetLinearVelocity(b->GetLinearVelocity());
            copy->SetAngularVelocity(b->GetAngularVelocity());
            if (copy->IsAwake() != b->IsAwake()) copy->SetAwake(b->IsAwake());
        }
        return true;
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return collides[a->GetUserData().pointer & 31][b->GetUserData().pointer & 31];
    }
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
    void step(float dt) { world.Step(dt, kVelocityIterations, kPositionIterations); }
    int touching() {
        int n = 0;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
        return n;
    }
};

// --- the engine's step against the bare copy's, on level 1 ---------------------------------------

struct StepTimes {
    std::vector<double> engine, bare;        // µs per step
    std::vector<double> engineWithoutCalls;  // µs per step, less the contact calls
    size_t bodies = 0, colliders = 0, touching = 0;
    int bareTouching = 0;
    int recopied = 0;  ///< steps left out: the engine's bodies had changed, the copy was made again
};

/// Just before the physics world in the fixed step: brings the bare copy to the engine's state
/// (made again when the engine's bodies changed), then notes the time.
class StepStart final : public EngineSystem {
  public:
    double at = 0;
    std::unique_ptr<BareWorld> bare;
    bool fresh = false;  ///< the copy was just made: its first step finds its contacts anew
    int order() const override { return 9; }
    void fixedStep(float) override {
        fresh = false;
        if (bare) {
            PhysicsWorld* w = PhysicsWorld::current();
            if (!bare->follow(w->simulation())) {
                bare = std::make_unique<BareWorld>(w->simulation(), w->matrix());
                fresh = true;
            }
        }
        at = cpuNow();
    }
};

/// Just after it: the engine's time, then the bare copy's step.
class StepEnd final : public EngineSystem {
  public:
    StepEnd(StepStart& start, int steps, StepTimes& out)
        : start_(start), steps_(steps), out_(out) {}
    int order() const override { return 11; }
    void fixedStep(float dt) override {
        double engineTime = cpuNow() - start_.at;
        BareWorld* bare = start_.bare.get();
        if (!bare) return;
        double t0 = cpuNow();
        bare->step(dt);
        double bareTime = cpuNow() - t0;
        if (start_.fresh) {
            ++out_.recopied;
            return;
        }
        out_.engine.push_back(engineTime * 1e6);
        out_.bare.push_back(bareTime * 1e6);
        double calls = PhysicsWorld::current()->lastContactCallSeconds();
        out_.engineWithoutCalls.push_back((engineTime - calls) * 1e6);
        if (static_cast<int>(out_.engine.size()) >= steps_) {
            PhysicsWorld* w = PhysicsWorld::current();
            out_.bodies = w->bodyCount();
            out_.colliders = w->colliderCount();
            out_.touching = w->touchingCount();
            out_.bareTouching = bare->touching();
            start_.bare.reset();
            engine().quit(0);
        }
    }
    void endFrame() override {
        if (start_.bare || !out_.engine.empty() || engine().clock().frameCount() < kCopyAtFrame)
            return;
        PhysicsWorld* w = PhysicsWorld::current();
        if (w) start_.bare = std::make_unique<BareWorld>(w->simulation(), w->matrix());
    }

  private:
    StepStart& start_;
    int steps_;
    StepTimes& out_;
};

// --- a crowd of troops ---------------------------------------------------------------------------

struct CrowdTimes {
    std::vector<double> frames;   // ms of CPU per frame
    std::vector<double> physics;  // ms of CPU per frame in the physics steps
    size_t touching = 0, troops = 0;
};

constexpr long kCrowdAtFrame = 240;  // the hero has landed and has control
constexpr int kTroops = 1000;
constexpr int kCrowdFrames = 180;

class Crowd final : public EngineSystem {
  public:
    explicit Crowd(CrowdTimes& out) : out_(out) {}
    int order() const override { return -2'000'000; }
    void beginFrame() override { frameStart_ = cpuNow(), physics_ = 0; }
    void endFrame() override {
        long frame = engine().clock().frameCount();
        if (frame >= kCrowdAtFrame && !out_.troops) {
            drop();
            droppedAt_ = frame;
        }
        if (out_.troops && frame > droppedAt_ + 10) {  // after they land
            out_.frames.push_back((cpuNow() - frameStart_) * 1e3);
            out_.physics.push_back(physics_ * 1e3);
            if (static_cast<int>(out_.frames.size()) >= kCrowdFrames) {
                out_.touching = PhysicsWorld::current()->touchingCount();
                engine().quit(0);
            }
        }
    }
    void addPhysics(double s) { physics_ += s; }

  private:
    void drop() {
        const Template* troop = Templates::get("Ground01");
        SceneObject* hero = engine().findWithTag("Player");
        if (!troop || !hero) return;
        Vec3 at = hero->transform().position();
        const float halfWidth = 17.8f;  // one screen's width each side
        for (int i = 0; i < kTroops; ++i) {
            float x = at.x - halfWidth + 2 * halfWidth * static_cast<float>(i) / kTroops;
            if (std::abs(x - at.x) < 3) x += x < at.x ? -3 : 3;  // not on the hero
            troop->instantiate(engine(), {x, at.y + 1.5f + static_cast<float>(i % 4) * 0.5f, 0});
        }
        out_.troops = kTroops;
    }
    CrowdTimes& out_;
    double frameStart_ = 0, physics_ = 0;
    long droppedAt_ = 0;
};

class CrowdPhysicsStart final : public EngineSystem {
  public:
    double at = 0;
    int order() const override { return 9; }
    void fixedStep(float) override { at = cpuNow(); }
};
class CrowdPhysicsEnd final : public EngineSystem {
  public:
    CrowdPhysicsEnd(CrowdPhysicsStart& s, Crowd& c) : start_(s), crowd_(c) {}
    int order() const override { return 11; }
    void fixedStep(float) override { crowd_.addPhysics(cpuNow() - start_.at); }

  private:
    CrowdPhysicsStart& start_;
    Crowd& crowd_;
};

Options levelOne(bool bot) {
    Options o;
    o.headless = true;
    o.level = 1;
    o.difficulty = 0;
    o.bot = bot;
    o.seed = 1;
    o.frames = 60 * 60 * 5;
    o.assets = GUNLINE_SOURCE_ASSETS;
    o.saveDir = bench::freshFolder("gunline_bench_physics");
    return o;
}

std::vector<EngineSystem*> gSystems;
/// The last of the tools' start-up steps: the benchmark's systems join the engine.
void startSystems(AppContext& app) {
    for (EngineSystem* s : gSystems) app.engine.addSystem(*s);
}

int runLevelOne(bool bot) {
    StartupLayers layers = gameStartup();
    std::vector<StartupStep> tools(layers.tools.begin(), layers.tools.end());
    tools.push_back({"benchmark systems", startSystems});
    layers.tools = tools;
    return runApp(levelOne(bot), layers);
}

}  // namespace

int main(int argc, char** argv) {
    int steps = 1000;
    bool crowd = true;
    bench::Figures figures("bench_physics", argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--steps") && i + 1 < argc)
            steps = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--no-crowd"))
            crowd = false;
        else if (std::strcmp(argv[i], "--figures")) {
            std::fprintf(stderr, "usage: bench_physics [--steps N] [--no-crowd] [--figures]\n");
            return 2;
        }
    }

    StepTimes st;
    {
        StepStart start;
        StepEnd end(start, steps, st);
        gSystems = {&start, &end};
        runLevelOne(true);
        gSystems.clear();
    }
    if (st.engine.empty()) {
        std::fprintf(stderr, "bench_physics: level 1 ended before its bodies were copied\n");
        return 1;
    }
    double engine50 = bench::percentile(st.engine, 0.5), bare50 = bench::percentile(st.bare, 0.5);
    figures.detail(
        "level 1 from frame %ld: %zu bodies, %zu colliders, %zu touching in the engine, "
        "%d in the bare copy (copied again %d times); %zu steps: engine p50 %.1f us "
        "p99 %.1f us, bare p50 %.1f us p99 %.1f us",
        kCopyAtFrame, st.bodies, st.colliders, st.touching, st.bareTouching, st.recopied,
        st.engine.size(), engine50, bench::percentile(st.engine, 0.99), bare50,
        bench::percentile(st.bare, 0.99));

    CrowdTimes ct;
    if (crowd) {
        Crowd crowd(ct);
        CrowdPhysicsStart ps;
        CrowdPhysicsEnd pe(ps, crowd);
        gSystems = {&crowd, &ps, &pe};
        runLevelOne(false);
        gSystems.clear();
    }
    if (crowd && ct.frames.empty()) {
        std::fprintf(stderr, "bench_physics: the crowd was never dropped\n");
        return 1;
    }
    if (crowd)
        figures.detail(
            "%zu troops on two screens: %zu frames, frame p50 %.2f ms p99 %.2f ms, "
            "physics p50 %.2f ms; %zu contacts touching",
            ct.troops, ct.frames.size(), bench::percentile(ct.frames, 0.5),
            bench::percentile(ct.frames, 0.99), bench::percentile(ct.physics, 0.5), ct.touching);

    const double own50 = bench::percentile(st.engineWithoutCalls, 0.5);
    figures.add("level 1 physics step less contact calls / bare Box2D", own50 / bare50, "x",
                "<= 1.2", 1.2);
    figures.note("level 1 physics step with the game's contact calls / bare", engine50 / bare50,
                 "x");
    figures.note("level 1 physics step, engine p50", engine50, "us");
    if (crowd) {
        figures.add("1000 troops on two screens, frame p50", bench::percentile(ct.frames, 0.5),
                    "ms", "<= 5", 5);
        figures.note("1000 troops on two screens, contacts touching",
                     static_cast<double>(ct.touching), "");
    }
    return figures.finish();
}
