// Bodies and shapes: gravity, forces, constraints, kinematic motion, teleports, compound
// bodies, mirrored colliders, the matrix data and the fields templates set.

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "platform/core/FieldJson.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Builds small scenes with the fixture's helpers, advances them by whole physics steps and
// compares the resulting transforms, velocities and contact counts with values worked out by hand.
// A step is 0.02 s, so step(50) is one second, and the tolerances leave room for the solver. What
// a test sets on a component or transform takes effect in the next step, which then writes the
// body's place back into the transform the test reads. The settings tests run no step: they load
// JSON files straight into the fixture's world.
class Bodies : public PhysicsTest {
  protected:
    // With gravity off, the crate's expected place is plain speed times time.
    SceneObject& floating(const std::string& name, Vec2 at) {
        SceneObject& o = crate(name, at);
        body(o).setGravityScale(0);
        return o;
    }
};

TEST_F(Bodies, GravityDragForceAndImpulse) {
    SceneObject& falling = crate("Falling", {0, 0});
    SceneObject& light = crate("Light", {5, 0});
    body(light).setGravityScale(0.5f);
    SceneObject& pushed = floating("Pushed", {10, 0});
    body(pushed).setMass(2);
    body(pushed).addForce({0, 4}, ForceMode::Impulse);  // 2 units/s for 2 kg
    SceneObject& dragged = floating("Dragged", {15, 0});
    body(dragged).setVelocity({5, 0});
    // A drag of 5 per second leaves about 5 × e^-5 = 0.03 of the speed after one second; damping
    // by 1 / (1 + 5 × 0.02) in each of the 50 steps would leave about 0.04. Both stay under the
    // 0.1 checked below.
    body(dragged).setDrag(5);

    step(50);  // one second
    EXPECT_NEAR(body(falling).velocity().y, -9.81f, 0.01f);
    // The tolerance is wider than for the velocity because stepwise motion overshoots the exact
    // 4.905: with the velocity updated before the position, 50 steps of 0.02 s would give 9.81 ×
    // 0.0004 × 1275 = 5.00.
    EXPECT_NEAR(falling.transform().position().y, -0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(body(light).velocity().y, -9.81f * 0.5f, 0.01f);
    EXPECT_NEAR(body(pushed).velocity().y, 2, 1e-4);
    EXPECT_NEAR(pushed.transform().position().y, 2, 0.01f);
    EXPECT_LT(body(dragged).velocity().x, 0.1f);

    // A force spread over one step of 0.02 s: 100 N on 2 kg adds 1 unit/s.
    body(pushed).addForce({100, 0});
    step();
    EXPECT_NEAR(body(pushed).velocity().x, 1, 1e-4);
}

TEST_F(Bodies, FreezeConstraintsInAnyCombination) {
    struct Case {
        unsigned constraints;
        bool movesX, movesY, turns;
    };
    const Case cases[] = {
        {RigidBody::None, true, true, true},
        {RigidBody::FreezePositionX, false, true, true},
        {RigidBody::FreezePositionY, true, false, true},
        {RigidBody::FreezeRotation, true, true, false},
        {RigidBody::FreezePositionX | RigidBody::FreezeRotation, false, true, false},
        {RigidBody::FreezeAll, false, false, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        SceneObject& o = crate("Body", {x, 0});
        body(o).setConstraints(c.constraints);
        body(o).setVelocity({3, 0});
        body(o).setAngularVelocity(90);
        // Half a second carries a free body well past the thresholds below: 3 × 0.5 = 1.5 units
        // sideways, about 1.2 units of fall and about 90 × 0.5 = 45 degrees of turn.
        step(25);
        Vec3 p = o.transform().position();
        SCOPED_TRACE(c.constraints);
        EXPECT_EQ(std::fabs(p.x - x) > 0.5f, c.movesX);
        EXPECT_EQ(p.y < -0.5f, c.movesY);
        EXPECT_EQ(std::fabs(o.transform().rotationZ()) > 10, c.turns);
        // The 0.5 threshold above would let a slow drift pass, so a frozen axis must also still
        // hold its starting value.
        if (!c.movesX) {
            EXPECT_FLOAT_EQ(p.x, x);
        }
        if (!c.movesY) {
            EXPECT_FLOAT_EQ(p.y, 0);
        }
        // Earlier crates stay in the scene and keep moving. The first one slides at most 3 units/s
        // × 3 s = 9 units over all six cases, so 100 units of spacing keeps the cases from
        // touching each other.
        x += 100;
    }
}

TEST_F(Bodies, AFrozenBodyHoldsAgainstAPush) {
    ground();
    SceneObject& boss = crate("Boss", {0, 1.01f});
    // Y stays free, so the boss still settles on the ground; only the sideways push has to be
    // held.
    body(boss).setConstraints(RigidBody::FreezePositionX | RigidBody::FreezeRotation);
    SceneObject& hero = crate("Hero", {-1.5f, 1.01f});
    for (int i = 0; i < 50; ++i) {
        // Set again before each step because the contact takes the hero's speed away. The vertical
        // part is passed through so that gravity and the ground keep acting. The gap of 0.5 closes
        // in about 5 steps, which leaves some 45 steps of pushing.
        body(hero).setVelocity({5, body(hero).velocity().y});
        step();
    }
    EXPECT_FLOAT_EQ(boss.transform().position().x, 0);
    EXPECT_GE(log(hero).enter, 1);
}

TEST_F(Bodies, KinematicBodiesIgnoreGravityAndCarryOthers) {
    SceneObject& lift = box("Lift", {0, 0}, {4, 0.5f});
    RigidBody& rb = lift.addComponent<RigidBody>();
    rb.setKinematic(true);
    rb.setVelocity({0, 1});
    // The lift's top is at 0.25 and the crate's half height is 0.5, so it rests at 0.75 and starts
    // just above that.
    SceneObject& rider = crate("Rider", {0, 0.76f});
    step(50);
    EXPECT_NEAR(lift.transform().position().y, 1, 1e-3) << "moves by its velocity only";
    EXPECT_NEAR(rider.transform().position().y, 1.76f, 0.05f) << "pushed up along";
    // One enter over the whole ride means the contact never broke while the lift rose.
    EXPECT_EQ(log(rider).enter, 1);

    lift.transform().setPosition({0, -3, 0});  // teleported by code, keeps its velocity
    step();
    // The teleport and the kept velocity both count: the step starts from -3 and adds 1 unit/s ×
    // 0.02 s.
    EXPECT_NEAR(lift.transform().position().y, -3 + 0.02f, 1e-4);
    EXPECT_NEAR(rb.velocity().y, 1, 1e-5);
}

TEST_F(Bodies, MovingATransformTeleportsItsBody) {
    SceneObject& o = floating("Body", {0, 0});
    body(o).setVelocity({1, 0});
    step(10);
    EXPECT_NEAR(o.transform().position().x, 0.2f, 1e-4);
    o.transform().setPosition({-4, 2, 7});
    o.transform().setRotationZ(30);
    step();
    Vec3 p = o.transform().position();
    EXPECT_NEAR(p.x, -4 + 0.02f, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // The simulation is flat, so writing a body's place back must leave the z set by code alone.
    EXPECT_EQ(p.z, 7) << "z is kept";
    EXPECT_NEAR(o.transform().rotationZ(), 30, 1e-3);
    EXPECT_NEAR(body(o).position().x, p.x, 1e-5);

    // Moved with its parent: a rider on a platform object.
    SceneObject& platform = engine.createObject("Platform");
    o.transform().setParent(&platform.transform());
    // The child body has to follow although its own local position was not touched. It stood at -4
    // + 0.02, the parent adds 10 and the next step another 0.02, which makes 6.04.
    platform.transform().setPosition({10, 0, 0});
    step();
    EXPECT_NEAR(body(o).position().x, 6 + 0.04f, 1e-3);
}

TEST_F(Bodies, CompoundCollidersOnChildrenMoveAndReportWithTheBody) {
    ground();
    SceneObject& troop = engine.createObject("Troop");
    troop.transform().setPosition({0, 3, 0});
    troop.addComponent<RigidBody>().setConstraints(RigidBody::FreezeRotation);
    troop.addComponent<ContactLog>();
    SceneObject& feet = box("Feet", {0, 0}, {1, 0.5f}, "Default", &troop);
    // Replaces the world position that box() gave, so the feet hang 1 unit below the body before
    // the first step places them.
    feet.transform().setLocalPosition({0, -1, 0});
    feet.addComponent<ContactLog>();
    SceneObject& head = engine.createObject("Head", &troop);
    head.addComponent<CircleCollider>().setRadius(0.4f);
    step(60);

    EXPECT_EQ(feet.getComponent<BoxCollider>()->attachedRigidBody(), &body(troop));
    // Ground top 0.5, plus half the feet's height 0.25, plus the 1 unit from the feet up to the
    // body's origin: 1.75.
    EXPECT_NEAR(troop.transform().position().y, 0.5f + 0.25f + 1, 0.03f) << "stands on its feet";
    EXPECT_NEAR(feet.transform().position().y, troop.transform().position().y - 1, 1e-4);
    EXPECT_EQ(log(feet).enter, 1);
    EXPECT_EQ(log(troop).enter, 1) << "the body's object hears its child's contact";
    // The body's object has no collider of its own, so ownCollider is how its behaviours learn
    // which part was touched.
    EXPECT_EQ(log(troop).last.ownCollider, feet.getComponent<BoxCollider>());

    // Without its body the child collider turns static where it is.
    troop.getComponent<RigidBody>()->setEnabled(false);
    step();
    EXPECT_EQ(feet.getComponent<BoxCollider>()->attachedRigidBody(), nullptr);
    // The ray going down from y = 5 meets the head's top at about 1.75 + 0.4 = 2.15, before the
    // feet at 1.0 and the ground at 0.5. A hit on the head shows that the children are still in
    // the world after losing their body.
    EXPECT_TRUE(Physics::raycast({0, 5}, {0, -1}, 10).collider ==
                head.getComponent<CircleCollider>());
}

TEST_F(Bodies, NegativeXScaleMirrorsColliders) {
    SceneObject& hero = box("Hero", {0, 0}, {1, 1});
    BoxCollider& col = *hero.getComponent<BoxCollider>();
    col.setOffset({1, 0});
    hero.addComponent<RigidBody>().setGravityScale(0);
    hero.transform().setLocalScale({3, 3, 1});
    step();
    // Scale applies to the offset as well as the size: the centre moves to 1 × 3 = 3 and the box
    // spans 1.5 to 4.5.
    EXPECT_TRUE(col.overlapPoint({3, 0}));
    EXPECT_FALSE(col.overlapPoint({-3, 0}));
    EXPECT_NEAR(col.bounds().w, 3, 0.05f);

    hero.transform().setLocalScale({-3, 3, 1});  // faces left
    step();
    EXPECT_FALSE(col.overlapPoint({3, 0}));
    EXPECT_TRUE(col.overlapPoint({-3, 0}));
    RaycastHit hit = Physics::raycast({-10, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    // Mirrored, the box spans -4.5 to -1.5, so a ray from the left stops at its outer edge.
    EXPECT_NEAR(hit.point.x, -4.5f, 0.02f);

    // A mirrored static circle under a mirrored parent.
    SceneObject& parent = engine.createObject("Parent");
    parent.transform().setLocalScale({-1, 1, 1});
    SceneObject& orb = engine.createObject("Orb", &parent);
    orb.addComponent<CircleCollider>().setOffset({2, 0});
    // No step runs between creating the orb and this query, so queries must already see colliders
    // made since the last step.
    EXPECT_NE(Physics::overlapCircle({-2, 0}, 0.1f), nullptr);
    EXPECT_EQ(Physics::overlapCircle({2, 0}, 0.1f), nullptr);
}

TEST_F(Bodies, ShapeChangesApplyWithoutRestartingContacts) {
    ground();
    SceneObject& c = crate("Crate", {0, 1.02f});
    step(5);
    ASSERT_EQ(log(c).enter, 1);
    // The box grows around its own centre, so its lower edge drops from about 0.5 to 0, half a
    // unit into the ground. The solver then has to lift the crate to 1.5 while the same contact
    // goes on.
    c.getComponent<BoxCollider>()->setSize({1, 2});
    step(30);
    EXPECT_NEAR(c.transform().position().y, 0.5f + 1, 0.03f) << "stands on the taller shape";
    EXPECT_EQ(log(c).exit, 0);
    EXPECT_EQ(log(c).enter, 1);
}

TEST_F(Bodies, FieldsRoundTripThroughDescribe) {
    SceneObject& o = crate("Crate", {0, 0});
    RigidBody& rb = body(o);
    rb.setKinematic(true);
    rb.setConstraints(RigidBody::FreezePositionY | RigidBody::FreezeRotation);
    rb.setVelocity({2, 0});
    nlohmann::json j = fieldsToJson(rb);
    // The body type appears twice, as a name and as a flag, and both must agree. The constraint
    // mask is likewise split into one flag per bit.
    EXPECT_EQ(j["bodyType"], "Kinematic");
    EXPECT_EQ(j["isKinematic"], true);
    EXPECT_EQ(j["freezePositionX"], false);
    EXPECT_EQ(j["freezePositionY"], true);
    EXPECT_EQ(j["freezeRotation"], true);
    EXPECT_EQ(j["velocity"], nlohmann::json::array({2.0, 0.0}));
    nlohmann::json box = fieldsToJson(*o.getComponent<BoxCollider>());
    EXPECT_EQ(box["size"], nlohmann::json::array({1.0, 1.0}));
    EXPECT_EQ(box["isTrigger"], false);
    for (const char* type : {"RigidBody", "BoxCollider", "CircleCollider"})
        EXPECT_TRUE(ComponentRegistry::instance().has(type)) << type;
}

TEST_F(Bodies, ShippedMatrixKeepsTheGameRules) {
    // Reads the game's own data rather than a copy, so an edit there that changes one of the pairs
    // below fails here.
    world.loadSettings(std::string(GUNLINE_SOURCE_ASSETS) + "/physics.json");
    struct Pair {
        const char* a;
        const char* b;
        bool touch;
    };
    const Pair pairs[] = {
        {"Player", "Ground", true},      {"Player", "JumpBoost", true},
        {"Player", "Box", true},         {"Player", "Rock", true},
        {"NoDie", "Ground", true},       {"Player", "Enemy", true},
        {"Player", "BulletEnemy", true}, {"NoDie", "BulletEnemy", true},
        {"Player", "NoColision", false}, {"Enemy", "NoColision", false},
        {"NoColision", "Ground", false}, {"Player", "NoDie", false},
        {"Bullet", "Enemy", true},       {"Bullet", "Ground", true},
        {"Bullet", "Player", false},     {"Bullet", "Trigger", false},
        {"Coin", "Ground", true},        {"Coin", "Player", false},
        {"Trigger", "Player", true},     {"Enemy", "Enemy", false},
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(world.matrix().collides(layerIndex(p.a), layerIndex(p.b)), p.touch)
            << p.a << " / " << p.b;
}

TEST_F(Bodies, BadMatrixDataNamesTheFileAndPlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The last two rows fail at different stages. -1e308 fits a double, so it parses and the
    // loader's own limit refuses it; 1e400 is beyond a double, so parsing itself stops. That
    // number fills columns 35 to 39, and the reported column 40 is the bracket after it.
    const Case cases[] = {
        {R"({"collisions": {"Player": ["Grund"]}})",
         "/collisions/Player/0: unknown layer \"Grund\""},
        {R"({"collisions": {"Plyr": []}})", "/collisions/Plyr: unknown layer"},
        {R"({"collisions": {"Player": "Ground"}})", "/collisions/Player: expected a list"},
        {R"({"collisions": {}, "gravity": [0]})", "/gravity: expected [x, y]"},
        {R"({"collisions": )", "not valid JSON"},
        {R"({"collisions": {}, "gravity": [0, -1e308]})",
         "/gravity: expected [x, y] in units/s², a finite number within"},
        {R"({"collisions": {}, "gravity": [0, 1e400]})",
         "line 1, column 40: at /gravity/1: number overflow"},
    };
    std::string path = ::testing::TempDir() + "physics_bad.json";
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is loaded. Each case overwrites the same file.
        std::ofstream(path) << c.json;
        try {
            world.loadSettings(path);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::exception& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(path), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    EXPECT_TRUE(world.matrix().collides(0, 8)) << "a failed load leaves the matrix as it was";
}

}  // namespace

TEST_F(Bodies, AnUnknownSettingIsAWarningNotASilentDefault) {
    std::string path = ::testing::TempDir() + "physics_typo.json";
    std::string log = ::testing::TempDir() + "physics_typo.log";
    // Removes what an earlier run may have left, so the text searched below comes from this load.
    std::filesystem::remove(log);
    std::ofstream(path) << R"({"collisions": {}, "gravty": [0, -20]})";
    Log::openFile(log);
    world.loadSettings(path);
    // Closed before reading, so that the warning has reached the file.
    Log::close();
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("warning: " + path +
                        ": /gravty: unknown key (expected one of: collisions, gravity, "
                        "queriesHitTriggers)"),
              std::string::npos)
        << text;
}
