// Platforms: one-way ground, the elevators and their timing, carrying the hero and letting it
// go, the rail cart, the sinking raft and the spring pad.

#include <cmath>

#include "TrapsFixture.h"
#include "objects/Elevator.h"
#include "objects/ElevatorGravity.h"
#include "objects/ElevatorHorzi.h"
#include "objects/JumpBoost.h"
#include "objects/MoveOnTouch.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// A hero on board hangs two levels below its platform, hero to seat to platform, so these tests
// tell riding from merely standing by the transform tree and not by position.
class Platforms : public TrapsTest {
  protected:
    static std::string layerName(const SceneObject& o) { return Layers::get().name(o.layer()); }
    /// The platform the hero rides, if any (its seat's parent).
    static SceneObject* ridden(SceneObject& h) {
        Transform* seat = h.transform().parent();
        // A hero without a parent, or one whose parent is itself a root, counts as not riding and
        // gives null.
        return seat && seat->parent() ? &seat->parent()->object() : nullptr;
    }
};

TEST_F(Platforms, AOneWayTileHoldsOnlyOnceTheHeroIsFarEnoughAboveIt) {
    SceneObject& tile = spawn("OneWayGround", {0, 2, 0});
    // Gravity scale 0 keeps the hero at the height each case sets during the two frames before the
    // check.
    SceneObject& h = hero({0, 0}, 0);
    struct Case {
        float heroY;
        const char* layer;
    };
    // The tile follows one frame late: each case is looked at two frames on.
    for (Case c : {Case{0, "NoColision"}, Case{2.89f, "NoColision"}, Case{2.9f, "Ground"},
                   Case{5, "Ground"}, Case{2.5f, "NoColision"}}) {
        h.transform().setPosition({0, c.heroY, 0});
        step(2);
        EXPECT_EQ(layerName(tile), c.layer) << "hero at y " << c.heroY;
    }
}

TEST_F(Platforms, TheHeroJumpsUpThroughAOneWayPlatformAndStandsOnIt) {
    ground();
    for (const char* kind : {"OneWayGround", "Bridge"}) {
        SceneObject& p = spawn(kind, {0, 3, 0});
        SceneObject& h = hero({0, 1.3f});
        // At 9 units/s the hero rises about 81 / (2 × 9.81) = 4.1, from y 1.3 to 5.4. Its feet,
        // 0.8 lower, then clear the platform at y 3, so it can come down on top.
        h.getComponent<RigidBody>()->setVelocity({0, 9});
        seconds(2);
        float top = p.getComponent<BoxCollider>()->bounds().yMax();
        EXPECT_NEAR(h.transform().position().y, top + 0.8f, 0.05f) << kind << ": standing on it";
        engine.destroy(h);
        engine.destroy(p);
        step();
    }
}

TEST_F(Platforms, AnElevatorRestsDelayTimeAtEachEndAndLoopsEvery4_25s) {
    SceneObject& lift = spawn("Elevator", {0, 2, 0});
    Elevator& e = *lift.getComponent<Elevator>();
    e.duration = 2;
    e.distance = 4;
    e.DelayTime = 0.25f;
    step();  // it starts
    struct Sample {
        float at;  ///< s since it started
        float y;
    };
    // One wait of 0.25 s precedes the first trip. A lap is then 2 s up, 0.25 s at the top and 2 s
    // down, 4.25 s in all, so trips up begin at 0.25, 4.5 and 8.75 s. At 4.76 s the lift is 0.26 s
    // into the second one, at 2 units/s: y 2.52.
    int done = 0;
    for (Sample s : {Sample{0.26f, 2.02f}, Sample{1.26f, 4.02f}, Sample{2.26f, 6}, Sample{2.5f, 6},
                     Sample{3.5f, 4}, Sample{4.5f, 2}, Sample{4.76f, 2.52f}, Sample{6.7f, 6},
                     Sample{8.76f, 2.02f}}) {
        // Frames are counted from the start and only the difference is stepped, so rounding does
        // not add up from sample to sample.
        int frames = static_cast<int>(s.at / Clock::kFixedStep + 0.5f);
        step(frames - done);
        done = frames;
        EXPECT_NEAR(lift.transform().position().y, s.y, 1e-3) << "at " << s.at << " s";
    }
}

TEST_F(Platforms, AnElevatorCarriesTheHeroUpAndKeepsItsOwnMotion) {
    SceneObject& lift = spawn("Elevator", {0, 2, 0});
    SceneObject& h = hero({0, 3.1f});
    h.getComponent<BoxCollider>()->setFriction(0);  // as the hero's own
    seconds(0.2);
    ASSERT_EQ(ridden(h), &lift) << "on board";
    seconds(2.1);  // the lift's first trip: 4 up
    // The lift's new height, plus 0.25 to its top and half of the hero's 1.6 height.
    EXPECT_NEAR(h.transform().position().y, 6 + 0.25f + 0.8f, 0.06f);
    EXPECT_EQ(h.transform().lossyScale(), (Vec3{1, 1, 1})) << "the rider keeps its own scale";
    // Walking on the platform moves the hero relative to it.
    h.getComponent<RigidBody>()->setVelocity({1, 0});
    seconds(0.5);
    EXPECT_NEAR(h.transform().position().x, 0.5f, 0.1f);
}

// A platform that goes away, or a hero that dies on it: the hero is let go where it is, free.
TEST_F(Platforms, ACarryingPlatformLetsTheHeroGoBeforeItGoesOrWhenTheHeroDies) {
    enum class End { SwitchedOff, Destroyed, HeroDied, SegmentOff };
    for (End end : {End::SwitchedOff, End::Destroyed, End::HeroDied, End::SegmentOff}) {
        // The lift lies in a segment so that the last case can switch off an ancestor while the
        // lift's own active flag stays set.
        SceneObject& segment = engine.createObject("Segment");
        SceneObject& lift = spawn("Elevator", {0, 2, 0});
        lift.transform().setParent(&segment.transform(), true);
        Ref<SceneObject> liftRef(&lift);
        SceneObject& h = hero({0, 3.1f});
        Ref<SceneObject> heroRef(&h);
        // The dead flag belongs to the fixture and outlives each hero object, so every round sets
        // it back.
        revive();
        seconds(1.2);
        ASSERT_EQ(ridden(h), &lift);
        Vec3 at = h.transform().position();
        switch (end) {
            case End::SwitchedOff:
                lift.setActive(false);
                break;
            case End::Destroyed:
                engine.destroy(lift);
                break;
            case End::HeroDied:
                CharacterDie();
                break;
            case End::SegmentOff:
                segment.setActive(false);
                break;
        }
        step();
        // This must stop the test on failure: the lines below use `h`, which would refer to a
        // removed object.
        ASSERT_TRUE(heroRef) << static_cast<int>(end) << ": the hero is still in the scene";
        EXPECT_EQ(h.transform().parent(), nullptr) << static_cast<int>(end);
        EXPECT_TRUE(h.activeInHierarchy()) << static_cast<int>(end);
        EXPECT_NEAR(h.transform().position().y, at.y, 0.2f)
            << static_cast<int>(end) << ": in place";
        // The revive finds it free: the lift rides on without it.
        if (end == End::HeroDied) {
            revive();
            h.transform().setPosition({10, 10, 0});
            // Gravity pulls the hero down meanwhile, so only its x and its parent are checked.
            seconds(1);
            EXPECT_NEAR(h.transform().position().x, 10, 0.01f);
            EXPECT_EQ(h.transform().parent(), nullptr);
        }
        engine.destroy(h);
        // The segment is destroyed rather than the lift, because after the Destroyed round `lift`
        // no longer refers to a live object.
        engine.destroy(segment);
        step();
    }
}

TEST_F(Platforms, TheRailCartTurnsAtAWallAndCarriesTheHeroUnmirrored) {
    // The wall's right face is at x −3.5, in the way of a cart that starts at x 0 and drives left.
    SceneObject& wall = ground({-4, 2}, {1, 6});
    (void)wall;
    SceneObject& cart = spawn("Elevator2", {0, 2, 0});
    ElevatorHorzi& drive = *cart.getComponent<ElevatorHorzi>();
    SceneObject& h = hero({0, 2.9f});
    h.getComponent<BoxCollider>()->setFriction(0);  // as the hero's own
    seconds(0.3);
    ASSERT_EQ(ridden(h), &cart);
    EXPECT_LT(cart.transform().position().x, 0) << "driving left first";
    // The flag is true while the cart drives left and false while it drives right.
    EXPECT_TRUE(drive.moveRight);
    seconds(2);
    EXPECT_FALSE(drive.moveRight) << "turned at the wall";
    float x = cart.transform().position().x;
    seconds(0.5);
    EXPECT_GT(cart.transform().position().x, x) << "driving right";
    EXPECT_LT(cart.transform().localScale().x, 0) << "its art faces its way";
    EXPECT_EQ(ridden(h), &cart);
    // The cart's x scale is negative by now, so a rider below it in the tree keeps scale 1 only if
    // something between them cancels the mirroring.
    Vec3 s = h.transform().lossyScale();
    EXPECT_NEAR(s.x, 1, 1e-4) << "the rider is neither mirrored nor shrunk";
    EXPECT_NEAR(s.y, 1, 1e-4);
    EXPECT_NEAR(h.transform().position().x, cart.transform().position().x, 0.3f) << "riding along";
}

// Each step drops the raft from under the hero, who lands on it again: a raft sinks step by
// step for as long as the hero stands on it, and stays once the hero is gone.
TEST_F(Platforms, ARaftSinksAStepEachTimeTheHeroLandsOnIt) {
    SceneObject& raft = spawn("ElevatorGravity", {0, 2, 0});
    // How far one landing lowers the raft: its speed over a single physics step.
    const float stepDown = raft.getComponent<ElevatorGravity>()->speed * Clock::kFixedStep;
    SceneObject& h = hero({0, 3.4f});
    seconds(1);
    float sunk = 2 - raft.transform().position().y;
    float landings = sunk / stepDown;
    EXPECT_GE(landings, 2) << "it went on sinking under the hero";
    // A fraction here would mean that the raft also moved by something other than full steps.
    EXPECT_NEAR(landings, std::round(landings), 1e-3) << "in whole steps";
    engine.destroy(h);
    step();
    float y = raft.transform().position().y;
    seconds(1);
    EXPECT_FLOAT_EQ(raft.transform().position().y, y) << "no hero, no sinking";
}

TEST_F(Platforms, ASpringPadThrowsTheHeroToTheSameHeightHoweverItLands) {
    ground();
    SceneObject& pad = spawn("JumpBoost", {0, 0.75f, 0});
    JumpBoost& boost = *pad.getComponent<JumpBoost>();
    boost.boostVelocity = 10;
    const float g = 9.81f;
    // The rise of a body thrown up at v is v² / 2g, here 100 / 19.62 = 5.1. Two drop heights give
    // two landing speeds; a pad that added its boost to the landing speed would miss this height.
    const float expected = boost.boostVelocity * boost.boostVelocity / (2 * g);
    for (float dropFrom : {3.0f, 6.0f}) {
        SceneObject& h = hero({0, dropFrom});
        float launchY = 0, peak = 0;
        bool launched = false;
        for (int i = 0; i < 200; ++i) {
            step();
            float vy = h.getComponent<RigidBody>()->velocity().y;
            float y = h.transform().position().y;
            // A falling hero has a negative vy and a resting one about 0, so only the throw passes
            // 5.
            if (!launched && vy > 5) {
                launched = true;
                launchY = y;
            }
            if (launched) peak = std::max(peak, y);
            // Stopping at the top keeps a second bounce out of the measured peak.
            if (launched && vy < 0) break;
        }
        ASSERT_TRUE(launched) << "dropped from " << dropFrom;
        EXPECT_NEAR(peak - launchY, expected, 0.35f) << "dropped from " << dropFrom;
        engine.destroy(h);
        step();
    }
}

}  // namespace
