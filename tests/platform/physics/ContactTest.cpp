// Contact and trigger calls: when they come, to whom, and how layers, enabling and body
// changes start and end them.

#include "PhysicsFixture.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Puts call-counting behaviours on objects, makes them meet or part, and checks the counts after a
// known number of steps. The counters add up over a whole test, so a second meeting shows as 2,
// not as a new 1. Calls are made inside a step: moving, switching or destroying something changes
// no count until the next one. The tests on sleeping bodies first let a crate come to rest,
// because a contact must then start without anything in the pair moving by itself.
class Contacts : public PhysicsTest {};

TEST_F(Contacts, LandingBeginsStaysAndEndsOnBothSides) {
    SceneObject& g = ground();
    // ground() adds no log, and log() dereferences what it finds, so the ground needs one before
    // it is read.
    g.addComponent<ContactLog>();
    SceneObject& c = crate("Crate", {0, 1.5f});
    step(40);  // falls 0.5 and settles
    ASSERT_EQ(log(c).enter, 1);
    EXPECT_EQ(log(g).enter, 1);
    // Falling 0.5 takes about 0.32 s, or 16 of the 40 steps, which leaves about 24 steps of
    // resting contact.
    EXPECT_GT(log(c).stay, 20);
    EXPECT_EQ(log(c).stay, log(g).stay);
    EXPECT_EQ(log(c).exit, 0);
    EXPECT_EQ(log(c).lastOther, "Ground");
    EXPECT_EQ(log(g).lastOther, "Crate");
    // Normals point from the other side towards the receiver.
    EXPECT_NEAR(log(c).last.normal.y, 1, 1e-4);
    EXPECT_NEAR(log(g).last.normal.y, -1, 1e-4);
    // A flat face on a flat face touches at both ends of the shared edge.
    EXPECT_EQ(log(c).last.pointCount, 2);
    EXPECT_EQ(log(c).last.rigidBody, nullptr) << "the ground is static";
    EXPECT_EQ(log(g).last.rigidBody, &body(c));
    EXPECT_NEAR(c.transform().position().y, 1.0f, 0.02f) << "the body wrote its place back";

    c.transform().setPosition({0, 5, 0});  // lifted by code
    step();
    EXPECT_EQ(log(c).exit, 1);
    EXPECT_EQ(log(g).exit, 1);
    int stays = log(c).stay;
    // From y = 5 the crate cannot fall back within three steps, so a further stay could only come
    // from the ended contact.
    step(3);
    EXPECT_EQ(log(c).stay, stays) << "no stay after the exit";
}

TEST_F(Contacts, ImpactSpeedIsTheRelativeVelocityAtBegin) {
    ground();
    SceneObject& c = crate("Crate", {0, 3});
    body(c).setVelocity({0, -5});
    step(40);
    ASSERT_EQ(log(c).enter, 1);
    // The ground comes at the falling crate from below.
    EXPECT_GT(log(c).entered.relativeVelocity.y, 5.0f);
    EXPECT_NEAR(log(c).entered.relativeVelocity.x, 0, 1e-4);
    EXPECT_EQ(log(c).entered.collider, log(c).entered.object->getComponent<BoxCollider>());
    EXPECT_EQ(log(c).entered.ownCollider, c.getComponent<BoxCollider>());
}

TEST_F(Contacts, TheMatrixDecidesWhichLayersTouch) {
    world.matrix().set("Player", "NoColision", false);
    ground({0, 0}, "NoColision");
    SceneObject& hero = crate("Hero", {0, 1.5f}, "Player");
    // 30 steps are 0.6 s and about 1.8 units of free fall, so the hero ends near -0.3, below the
    // ground's centre.
    step(30);
    EXPECT_EQ(log(hero).enter, 0);
    EXPECT_LT(hero.transform().position().y, 0) << "fell through";

    // The same ground with another layer on top shows that the matrix entry, not a missing
    // collider, let the hero through. At x = 5 it is still over the ground, which reaches to 10.
    SceneObject& other = crate("Other", {5, 1.5f}, "Default");
    step(30);
    EXPECT_EQ(log(other).enter, 1) << "Default still lands on it";
}

TEST_F(Contacts, ALayerChangeMidContactEndsItAndBackBeginsAgain) {
    world.matrix().set("Player", "NoColision", false);
    SceneObject& g = ground();
    SceneObject& hero = crate("Hero", {0, 1.02f}, "Player");
    step(5);
    ASSERT_EQ(log(hero).enter, 1);

    g.setLayer(layerIndex("NoColision"));
    // The pair is looked at again although neither object moved; the layer change alone ends the
    // contact.
    step();
    EXPECT_EQ(log(hero).exit, 1);
    step(5);
    EXPECT_LT(hero.transform().position().y, 0.99f) << "falls into the ground";

    // The hero has sunk into the ground and gained speed by now. Placing it above again with no
    // velocity lets the second contact begin as a normal landing.
    hero.transform().setPosition({0, 1.02f, 0});
    body(hero).setVelocity({});
    g.setLayer(layerIndex("Ground"));
    step(3);
    EXPECT_EQ(log(hero).enter, 2);
}

TEST_F(Contacts, TriggerEnterStayExitCountsOverSteps) {
    SceneObject& zone = box("Zone", {0, 0}, {2, 2});
    zone.getComponent<BoxCollider>()->setTrigger(true);
    zone.addComponent<ContactLog>();
    SceneObject& hero = crate("Hero", {10, 0});
    body(hero).setGravityScale(0);
    // Puts both into the world while they are apart, so the enter below comes from moving in and
    // not from being created inside.
    step();

    hero.transform().setPosition({0, 0, 0});
    step();
    EXPECT_EQ(log(hero).triggerEnter, 1);
    EXPECT_EQ(log(zone).triggerEnter, 1);
    EXPECT_EQ(log(zone).lastOther, "Hero");
    EXPECT_EQ(log(hero).triggerStay, 0) << "no stay on the entering step";
    // Gravity is off, so the hero stays inside and gets one stay per step.
    step(4);
    EXPECT_EQ(log(hero).triggerStay, 4);
    EXPECT_EQ(log(zone).triggerStay, 4);
    EXPECT_EQ(log(hero).enter, 0) << "a trigger makes no solid contact";

    hero.transform().setPosition({10, 0, 0});
    step(3);
    EXPECT_EQ(log(hero).triggerExit, 1);
    EXPECT_EQ(log(zone).triggerExit, 1);
    // Still 4: the step that makes the exit call makes no stay call.
    EXPECT_EQ(log(zone).triggerStay, 4);
    EXPECT_NEAR(hero.transform().position().y, 0, 1e-5) << "a trigger does not push";
}

TEST_F(Contacts, DisablingEndsContactsAndReEnablingStartsFresh) {
    SceneObject& g = ground();
    g.addComponent<ContactLog>();
    SceneObject& c = crate("Crate", {0, 1.02f});
    step(3);
    ASSERT_EQ(log(c).enter, 1);

    BoxCollider& floor = *g.getComponent<BoxCollider>();
    floor.setEnabled(false);
    step();
    EXPECT_EQ(log(c).exit, 1);
    EXPECT_EQ(log(g).exit, 1) << "the disabled side's object is still active and hears it";
    int stays = log(c).stay;
    step(3);
    EXPECT_EQ(log(c).stay, stays);
    EXPECT_EQ(log(c).enter, 1) << "no calls for a disabled collider";

    // With the floor off for four steps the crate has dropped into its space, so it is put back on
    // top before the floor returns.
    c.transform().setPosition({0, 1.02f, 0});
    body(c).setVelocity({});
    floor.setEnabled(true);
    step(2);
    EXPECT_EQ(log(c).enter, 2);
    EXPECT_EQ(log(g).enter, 2);
}

TEST_F(Contacts, DeactivatingAnObjectEndsItsContactsForTheOtherSide) {
    SceneObject& zone = box("Zone", {0, 0}, {2, 2});
    zone.getComponent<BoxCollider>()->setTrigger(true);
    zone.addComponent<ContactLog>();
    SceneObject& bullet = crate("Bullet", {0, 0});
    body(bullet).setGravityScale(0);
    // The two are created overlapping, which counts as entering just as moving in does.
    step(2);
    ASSERT_EQ(log(zone).triggerEnter, 1);

    bullet.setActive(false);
    step();
    EXPECT_EQ(log(zone).triggerExit, 1);
    EXPECT_EQ(log(bullet).triggerExit, 0) << "an inactive object gets no calls";

    bullet.setActive(true);
    step();
    // The bullet never left the zone's area, yet coming back is a new meeting for both sides. Its
    // counters survive being inactive, hence 2 and not 1.
    EXPECT_EQ(log(zone).triggerEnter, 2);
    EXPECT_EQ(log(bullet).triggerEnter, 2);

    // Destroyed inside: the zone still hears it leave.
    engine.destroy(bullet);
    // From here on just the zone is read, since the bullet's object and log go away with the
    // destroy.
    step(2);
    EXPECT_EQ(log(zone).triggerExit, 2);
    // The log takes the name from the collider it is handed, so the leaving object must still be
    // readable when the exit call is made.
    EXPECT_EQ(log(zone).lastOther, "Bullet");
}

TEST_F(Contacts, ACompoundBodyDestroyedWhileTouchingLeavesQuietly) {
    SceneObject& zone = box("Zone", {0, 0}, {2, 2});
    zone.getComponent<BoxCollider>()->setTrigger(true);
    zone.addComponent<ContactLog>();
    SceneObject& hero = engine.createObject("Hero");
    hero.addComponent<RigidBody>().setGravityScale(0);
    hero.addComponent<ContactLog>();
    // The hero has a body but no shape; its contacts come through this child alone.
    box("Feet", {0, 0}, {1, 1}, "Default", &hero);
    step(2);
    ASSERT_EQ(log(zone).triggerEnter, 1);
    ASSERT_EQ(log(hero).triggerEnter, 1) << "the body's object hears its child's contacts";

    // The exit is queued while the body's object is torn down; it is made after the object
    // would have been freed.
    engine.destroy(hero);
    step(2);
    EXPECT_EQ(log(zone).triggerExit, 1);
    // A trigger call hands over the collider, so the zone sees the child that carries it and not
    // the body's object.
    EXPECT_EQ(log(zone).lastOther, "Feet");
}

TEST_F(Contacts, TurningATriggerSolidStartsFreshContacts) {
    SceneObject& wall = box("Wall", {0, 0}, {1, 4});
    BoxCollider& col = *wall.getComponent<BoxCollider>();
    col.setTrigger(true);
    // Half widths of 0.5 each make the two touch at a distance of 1, so at 0.9 they overlap by
    // 0.1.
    SceneObject& hero = crate("Hero", {0.9f, 0});
    body(hero).setGravityScale(0);
    step(2);
    ASSERT_EQ(log(hero).triggerEnter, 1);

    col.setTrigger(false);
    step();
    // One step both ends the trigger overlap and begins the solid contact, so a behaviour gets the
    // exit and the enter in the same step.
    EXPECT_EQ(log(hero).triggerExit, 1);
    EXPECT_EQ(log(hero).enter, 1);
    step(10);
    EXPECT_GT(hero.transform().position().x, 0.99f) << "pushed out of the wall";
}

TEST_F(Contacts, TriggersAndContactsIgnoreStaticPairs) {
    SceneObject& a = box("A", {0, 0});
    a.addComponent<ContactLog>();
    SceneObject& b = box("B", {0.5f, 0});
    b.getComponent<BoxCollider>()->setTrigger(true);
    // The boxes overlap by half a unit, but neither has a rigid body, and a pair of static
    // colliders makes no calls.
    step(3);
    EXPECT_EQ(log(a).triggerEnter, 0);
}

TEST_F(Contacts, BodyTypeChangesTakeEffect) {
    SceneObject& g = ground();
    SceneObject& c = crate("Crate", {0, 1.02f});
    step(3);
    ASSERT_EQ(log(c).enter, 1);

    // Landing a falling troop: kinematic, then static, inside its own contact call's frame.
    body(c).setKinematic(true);
    step(3);
    EXPECT_EQ(log(c).exit, 1) << "a kinematic body does not touch static ground";
    EXPECT_TRUE(body(c).isKinematic());
    body(c).setBodyType(BodyType::Static);
    // The flag follows the body type, so changing to static clears it without a call to
    // setKinematic.
    EXPECT_FALSE(body(c).isKinematic());
    float y = c.transform().position().y;
    step(10);
    EXPECT_FLOAT_EQ(c.transform().position().y, y);
    (void)g;
}

// Box2D updates a contact only while one of its bodies is awake: a trigger made, switched on
// or moved on a body that has gone to sleep still meets the resting bodies it overlaps.
class SleepingContacts : public PhysicsTest {
  protected:
    /// A crate resting on the ground until Box2D puts it to sleep, with a trigger child
    /// ("Beam") 1 unit ahead of it, switched off.
    SceneObject& restingWithBeam() {
        ground();
        SceneObject& c = crate("Hero", {0, 1.0f});
        // The beam covers x from 1 to 2, clear of the crate's own edge at 0.5, and as a child it
        // belongs to the crate's body.
        SceneObject& beam = box("Beam", {1.5f, 1.0f}, {1, 0.5f}, "Default", &c);
        beam.getComponent<BoxCollider>()->setTrigger(true);
        beam.addComponent<ContactLog>();
        // Switched off before the first step, so it meets nothing while the crate settles.
        beam.getComponent<BoxCollider>()->setEnabled(false);
        // 90 steps are 1.8 s, well over the half second of rest after which Box2D lets a body
        // sleep.
        step(90);
        // An EXPECT, since gtest's ASSERT macros need a function that returns void.
        EXPECT_FALSE(body(c).isAwake()) << "the fixture needs a sleeping body";
        return c;
    }
};

TEST_F(SleepingContacts, ATriggerSwitchedOnOnASleepingBodyMeetsARestingRockEveryTime) {
    // The rock spans 1.5 to 2.5, so the beam reaches half a unit into it while the crate itself
    // stays clear. It has no body and can wake nothing.
    SceneObject& rock = box("Rock", {2.0f, 1.0f});
    rock.addComponent<ContactLog>();
    SceneObject& hero = restingWithBeam();
    SceneObject& beam = hero.transform().child(0)->object();
    auto* beamCollider = beam.getComponent<BoxCollider>();
    for (int shot = 1; shot <= 3; ++shot) {
        beamCollider->setEnabled(true);
        step();
        // The count must equal the shot number after a single step: a missed or late meeting fails
        // on the shot where it happens.
        EXPECT_EQ(log(beam).triggerEnter, shot) << "shot " << shot;
        EXPECT_EQ(log(rock).triggerEnter, shot) << "shot " << shot;
        beamCollider->setEnabled(false);
        step(40);  // long enough for the body to sleep again
    }
}

TEST_F(SleepingContacts, ATriggerMovedOntoAKinematicBodyAtRestMeetsIt) {
    SceneObject& gunman = box("Gunman", {4, 5});
    gunman.addComponent<RigidBody>().setKinematic(true);
    gunman.addComponent<ContactLog>();
    SceneObject& hero = restingWithBeam();
    step(60);
    SceneObject& beam = hero.transform().child(0)->object();
    beam.getComponent<BoxCollider>()->setEnabled(true);
    step();
    // Switching on far from the gunman meets nothing, so the enter below can only come from the
    // move.
    EXPECT_EQ(log(beam).triggerEnter, 0);
    // Sets the child's world position: the shape shifts within its body while the crate itself
    // stays where it sleeps.
    beam.transform().setPosition({4, 5, 0});  // the beam swings onto the gunman
    step();
    EXPECT_EQ(log(gunman).triggerEnter, 1);
    EXPECT_EQ(log(beam).triggerEnter, 1);
}

TEST_F(SleepingContacts, AStaticTriggerMovedOverASleepingBodyMeetsIt) {
    ground();
    SceneObject& c = crate("Crate", {0, 1.0f});
    step(90);
    ASSERT_FALSE(body(c).isAwake());
    SceneObject& zone = box("Zone", {6, 1});
    zone.getComponent<BoxCollider>()->setTrigger(true);
    zone.addComponent<ContactLog>();
    // Lets the zone enter the world away from the crate, so the later meeting comes from moving an
    // existing trigger.
    step();
    zone.transform().setPosition({0, 1, 0});
    // A static body does not count as awake and the crate sleeps, so the move itself has to bring
    // the contact about.
    step();
    EXPECT_EQ(log(zone).triggerEnter, 1);
    EXPECT_EQ(log(c).triggerEnter, 1);
}

}  // namespace

TEST_F(Contacts, ManyTriggersComingAndGoingEachGetOneEnterAndOneExit) {
    // Enough overlaps at once, and enough turns of them, for the world's contact bookkeeping to
    // grow and to reuse what ended contacts leave behind.
    SceneObject& zone = box("Zone", {0, 0}, {40, 4});
    zone.getComponent<BoxCollider>()->setTrigger(true);
    zone.addComponent<ContactLog>();
    std::vector<SceneObject*> visitors;
    for (int i = 0; i < 150; ++i) {
        // Spaced 0.26 apart and 0.2 wide, the visitors do not touch each other. They run from x =
        // -19.5 to about 19.2, inside the zone's -20 to 20, and wait at y = 100, far above it.
        SceneObject& v = crate("Visitor" + std::to_string(i), {-19.5f + 0.26f * i, 100});
        body(v).setGravityScale(0);
        v.getComponent<BoxCollider>()->setSize({0.2f, 0.2f});
        visitors.push_back(&v);
    }
    step();
    for (int round = 1; round <= 5; ++round) {
        // A different half each round, so that contacts end while others go on.
        for (size_t i = 0; i < visitors.size(); ++i)
            if ((i + round) % 2 == 0)
                visitors[i]->transform().setPosition({-19.5f + 0.26f * i, 0, 0});
        // The first step brings the enter and the second one stay, which is why the stay count
        // below equals the number of turns.
        step(2);
        for (size_t i = 0; i < visitors.size(); ++i)
            visitors[i]->transform().setPosition({-19.5f + 0.26f * i, 100, 0});
        step(2);
    }
    // Half of the 150 visitors enter in each of five rounds: 75 × 5 = 375.
    EXPECT_EQ(log(zone).triggerEnter, 375);
    EXPECT_EQ(log(zone).triggerExit, 375);
    for (size_t i = 0; i < visitors.size(); ++i) {
        const int turns = i % 2 ? 3 : 2;  // rounds 1, 3, 5 take the odd ones
        EXPECT_EQ(log(*visitors[i]).triggerEnter, turns) << i;
        EXPECT_EQ(log(*visitors[i]).triggerExit, turns) << i;
        EXPECT_EQ(log(*visitors[i]).triggerStay, turns) << i;
    }
    // With all visitors parked outside, a contact still listed here would be one that ended
    // without being removed.
    EXPECT_EQ(world.touchingCount(), 0u);
}
