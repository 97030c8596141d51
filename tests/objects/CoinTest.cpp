// Coins: the burst that throws them, what a pickup pays and stores, what a miss counts.

#include <cmath>

#include "ObjectsFixture.h"
#include "objects/Coin.h"
#include "objects/CoinBurst.h"
#include "objects/CoinManager.h"
#include "objects/Copper.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Follows a coin from the burst to its end, paid or missed. The level's side is replaced by hooks:
// one counts misses, one records the balance shown, and one gives the point picked coins fly to.
class Coins : public ObjectsTest {
  protected:
    Coins() {
        LevelLinks::coinMissed = [this] { ++missed; };
        LevelLinks::showBalance = [this](int b) { shown = b; };
        LevelLinks::coinTarget = [] { return std::optional<Vec3>(Vec3{-6, 4, 0}); };
    }
    // The default of -1 tells "nothing stored" from a stored balance of 0.
    int storedBalance() const { return Prefs::current().getInt(DataGameGlobal::DataCoin, -1); }

    int missed = 0;
    int shown = -1;
};

TEST_F(Coins, BurstPushesStayInTheirRanges) {
    engine.random().reseed(7);
    int minTheta = 999, maxTheta = -1, minA = 99, maxA = 0, minB = 99, maxB = 0;
    // With 180 angles and ten values each for a and b, 4000 draws from a fixed seed reach both
    // ends of all three ranges, so the extremes can be compared exactly.
    for (int i = 0; i < 4000; ++i) {
        CoinPush p = CoinPush::Draw();
        minTheta = std::min(minTheta, p.theta), maxTheta = std::max(maxTheta, p.theta);
        minA = std::min(minA, p.a), maxA = std::max(maxA, p.a);
        minB = std::min(minB, p.b), maxB = std::max(maxB, p.b);
        ASSERT_GE(p.force().y, -1e-3f) << "coins never fly down";
    }
    EXPECT_EQ(minTheta, 0);
    EXPECT_EQ(maxTheta, 179);
    EXPECT_EQ(minA, 10);
    EXPECT_EQ(maxA, 19);
    EXPECT_EQ(minB, 10);
    EXPECT_EQ(maxB, 19);

    struct Case {
        CoinPush push;
        Vec2 force;
    };
    // The force is (580 · a · cos theta, 1080 · b · sin theta). At 90 degrees with b = 12 only y
    // is left, 1080 · 12 = 12960; at 179 with a = 19, x is 11020 · cos 179° = -11018.3.
    for (Case c : {Case{{0, 10, 19}, {5800, 0}}, Case{{90, 15, 12}, {0, 12960}},
                   Case{{179, 19, 10}, {-11018.3f, 188.5f}}}) {
        Vec2 f = c.push.force();
        EXPECT_NEAR(f.x, c.force.x, 1.0f) << c.push.theta;
        EXPECT_NEAR(f.y, c.force.y, 1.0f) << c.push.theta;
    }
}

TEST_F(Coins, ABurstGivesEachCopyItsOwnDrawnPushOnce) {
    const Template* coin = Templates::get("Coin 1");
    ASSERT_NE(coin, nullptr);
    engine.random().reseed(42);
    std::vector<SceneObject*> made = CoinBurst(*coin, 3, {0, 10, 0});
    ASSERT_EQ(made.size(), 3u);
    // The same seed again replays the draws the burst made. This works only while the burst draws
    // one push per copy, in order, and nothing else from the engine's random numbers.
    engine.random().reseed(42);
    std::vector<Vec2> forces;
    for (int i = 0; i < 3; ++i) forces.push_back(CoinPush::Draw().force());
    step();
    for (size_t i = 0; i < made.size(); ++i) {
        RigidBody& body = *made[i]->getComponent<RigidBody>();
        // The push acts as a force for one fixed step, so the speed it gives is force · step /
        // mass.
        Vec2 expected = forces[i] * (Clock::kFixedStep / body.mass());
        EXPECT_NEAR(body.velocity().x, expected.x, 0.05f) << i;
        // Gravity takes its share of the same step.
        EXPECT_NEAR(body.velocity().y, expected.y + PhysicsWorld::kGravity * Clock::kFixedStep,
                    0.05f)
            << i;
    }
    // Compared along x, where gravity has no part: a second push would show as a jump there.
    Vec2 before = made[0]->getComponent<RigidBody>()->velocity();
    step();
    Vec2 after = made[0]->getComponent<RigidBody>()->velocity();
    EXPECT_NEAR(after.x, before.x, 0.05f) << "the push is given once";
}

TEST_F(Coins, AGoldCoinCaughtInTheAirPaysTwentyAtOnceAndCountsNoMiss) {
    DataGameGlobal::CoinOfPlayer = 100;
    hero({0, 0}, 0);
    SceneObject& coin = spawn("Coin 1", {0, 1.5f, 0});
    Ref<SceneObject> ref = &coin;
    seconds(0.5);
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 120);
    EXPECT_EQ(storedBalance(), 120);
    EXPECT_TRUE(Prefs::current().unsavedKeys().empty()) << "stored and flushed at the pickup";
    // Switched off at the pickup, while the coin still has its flight ahead, so that it can't be
    // picked and paid again.
    EXPECT_FALSE(coin.getComponent<Coin>()->circleCollider->enabled());
    seconds(4);
    EXPECT_FALSE(ref) << "gone after its flight";
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 120) << "paid once";
    EXPECT_EQ(missed, 0);
}

TEST_F(Coins, AGoldCoinLeftOnTheGroundGoesThreeSecondsAfterLandingAsAMiss) {
    ground();
    SceneObject& coin = spawn("Coin 1", {0, 0.8f, 0});
    Ref<SceneObject> ref = &coin;
    seconds(0.4);  // landed
    RigidBody& body = *coin.getComponent<RigidBody>();
    EXPECT_FLOAT_EQ(body.drag(), Coin::kBrakeDrag) << "it brakes where it touches";
    // That makes 2.6 s since the spawn. The coin landed within the first 0.4 s, so its three
    // seconds end between 3.0 and 3.4 s: it is still there now and gone at 3.6 s.
    seconds(2.2);
    EXPECT_TRUE(ref);
    seconds(1.0);
    EXPECT_FALSE(ref);
    EXPECT_EQ(missed, 1);
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 0);
}

TEST_F(Coins, CopperAndSilverPayTheirValueAndTakeTheirBodyAlong) {
    struct Case {
        const char* name;
        int value;
    };
    for (Case c : {Case{"Copper", 5}, Case{"Silver", 10}}) {
        // Starting at 7 rather than 0 shows that the value is added: 12 after a copper coin, 17
        // after a silver one.
        DataGameGlobal::CoinOfPlayer = 7;
        SceneObject& h = hero({0, 0}, 0);
        SceneObject& coin = spawn(c.name, {0, 1.4f, 0});
        Ref<SceneObject> ref = &coin;
        seconds(0.4);
        EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 7 + c.value) << c.name;
        EXPECT_EQ(storedBalance(), 7 + c.value) << c.name;
        EXPECT_EQ(shown, 7 + c.value) << "the HUD shows the balance";
        seconds(1);
        EXPECT_FALSE(ref) << c.name << " flew off with its body";
        EXPECT_EQ(missed, 0) << "a picked coin is never missed";
        // The next round brings its own hero, so this one has to go first.
        engine.destroy(h);
        step();
    }
}

TEST_F(Coins, CopperAndSilverNobodyPicksGoAfterSixSecondsAsAMiss) {
    ground();
    int expected = 0;
    for (const char* name : {"Copper", "Silver"}) {
        SceneObject& coin = spawn(name, {0, 1, 0});
        Ref<SceneObject> ref = &coin;
        // The checks at 5.8 s and 6.2 s close in on the six-second life from both sides. Misses
        // add up over the loop, to 1 after copper and 2 after silver.
        seconds(5.8);
        EXPECT_TRUE(ref) << name;
        EXPECT_EQ(missed, expected) << name;
        seconds(0.4);
        EXPECT_FALSE(ref) << name;
        EXPECT_EQ(missed, ++expected) << name << " left lying counts as missed";
    }
}

TEST_F(Coins, ACopperCoinPickedJustBeforeItsEndIsNoMiss) {
    ground();
    SceneObject& coin = spawn("Copper", {0, 1, 0});
    Ref<SceneObject> ref = &coin;
    seconds(5.7);
    ASSERT_TRUE(ref);
    // Placed at the coin's present x, since it may have moved after the spawn. The pickup falls
    // between 5.7 and 5.9 s and has to call off the miss due at 6 s.
    hero({coin.transform().position().x, 1.2f}, 0);
    seconds(0.2);  // its six seconds end on the way to the counter
    seconds(0.5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(missed, 0);
}

TEST_F(Coins, ALevelCoinAddsToTheLevelScoreOnce) {
    int added = 0;
    onAddCoin = [&] { ++added; };
    SceneObject& coin = engine.createObject("LevelCoin");
    coin.transform().setPosition({0, 1, 0});
    // Built by hand rather than from a template, so it needs the layer and the trigger collider
    // set for the hero to pass through and still be noticed.
    coin.setLayer(layerIndex("Trigger"));
    coin.addComponent<CircleCollider>().setTrigger(true);
    coin.addComponent<CoinManager>();
    Ref<SceneObject> ref = &coin;
    hero({0, 3}, 1);  // falls through it
    seconds(1);
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 0) << "a level coin is score, not balance";
}

}  // namespace
