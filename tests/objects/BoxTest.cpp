// Crates and rocks: what breaks them, what they leave behind.

#include "ObjectsFixture.h"
#include "objects/Box.h"
#include "objects/Rock.h"
#include "player/PlayerController.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Crates and rocks are broken here by the message a hit sends, without any bullet. They differ in
// how they count: a box counts hits, a rock subtracts the damage.
class Breakables : public ObjectsTest {
  protected:
    // The message carries no amount. What is hit asks for the hero's damage itself, which the
    // tests set through heroDame.
    void hit(SceneObject& o) { o.sendMessage("playerDamage"); }
};

TEST_F(Breakables, ABoxBreaksOnItsSecondHitWhateverTheDamage) {
    for (int dame : {1, 10000}) {
        heroDame = dame;
        SceneObject& box = spawn("Box", {0, 3, 0});
        // The Ref turns false once the object is gone, so it can still be asked when the plain
        // reference can't be used any more.
        Ref<SceneObject> boxRef = &box;
        step();
        hit(box);
        step();
        ASSERT_TRUE(boxRef) << "one hit of " << dame << " leaves the box";
        // One hit takes one point, whether the damage is 1 or 10000.
        EXPECT_EQ(box.getComponent<Box>()->HealthBox, 1);
        hit(box);
        EXPECT_TRUE(box.destroyPending());
        step(2);  // contact calls still due hold the box one more step
        EXPECT_FALSE(boxRef) << "the second hit of " << dame << " breaks it";
        EXPECT_EQ(live("Copper").size() + live("Silver").size(), 5u);
        // Cleared away, so that the five coins counted in the next round are that round's own.
        for (SceneObject* c : live("Copper")) engine.destroy(*c);
        for (SceneObject* c : live("Silver")) engine.destroy(*c);
        step();
    }
}

TEST_F(Breakables, ABoxBurstsFiveCoinsOfOneKindAndIgnoresHitsOnceBroken) {
    ground();
    bool sawCopper = false, sawSilver = false;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // The kind of coin is drawn from the engine's random numbers. Fixed seeds make each run
        // the same, and twelve of them are enough to meet both kinds.
        engine.random().reseed(seed);
        SceneObject& box = spawn("Box", {0, 1, 0});
        step();
        for (int i = 0; i < 4; ++i) hit(box);  // the last two land on a broken box
        step();
        size_t copper = live("Copper").size(), silver = live("Silver").size();
        EXPECT_TRUE((copper == 5 && silver == 0) || (copper == 0 && silver == 5))
            << "seed " << seed << ": " << copper << " copper, " << silver << " silver";
        sawCopper |= copper == 5;
        sawSilver |= silver == 5;
        for (SceneObject* c : live("Copper")) engine.destroy(*c);
        for (SceneObject* c : live("Silver")) engine.destroy(*c);
        step();
    }
    EXPECT_TRUE(sawCopper && sawSilver) << "both kinds turn up";
    EXPECT_FALSE(live("BoxBreak").empty()) << "the breaking effect stays a second";
    seconds(1.1);
    EXPECT_TRUE(live("BoxBreak").empty());
}

TEST_F(Breakables, DropsAppearAtTheDropPointAndFlyUp) {
    ground({0, -5});
    SceneObject& box = spawn("Box", {2, 0, 0});
    step();
    // Read before the hits, while the box is certain to be there.
    Vec3 dropPoint = box.findChild("DropPoint")->transform().position();
    hit(box);
    hit(box);
    // No step has run since the box broke, so the coins are still exactly where they were made.
    // Their push shows only after the next step.
    std::vector<SceneObject*> coins = live("Copper");
    for (SceneObject* c : live("Silver")) coins.push_back(c);
    ASSERT_EQ(coins.size(), 5u);
    for (SceneObject* c : coins)
        EXPECT_NEAR((c->transform().position() - dropPoint).length(), 0, 1e-4);
    step();
    for (SceneObject* c : coins)
        EXPECT_GT(c->getComponent<RigidBody>()->velocity().y, 0) << "pushed up";
}

TEST_F(Breakables, ARockTakesDamagePoints) {
    struct Case {
        int dame;
        bool breaks;
        int left;
    };
    // A rock starts at 115. Damage of 115 leaves 0 and breaks it, 114 leaves 1 and doesn't, and
    // 10000 leaves 115 - 10000 = -9885, since the health isn't cut off at 0.
    for (Case c : {Case{115, true, 0}, Case{114, false, 1}, Case{10000, true, -9885}}) {
        heroDame = c.dame;
        SceneObject& rock = spawn("Rock", {0, 0, 0});
        Ref<SceneObject> ref = &rock;
        Rock& r = *rock.getComponent<Rock>();
        step();
        hit(rock);
        EXPECT_EQ(r.HealthRock, c.left) << c.dame;
        if (c.breaks) {
            hit(rock);  // a broken rock ignores the rest
            EXPECT_EQ(r.HealthRock, c.left);
        }
        step(2);
        EXPECT_EQ(!ref, c.breaks) << c.dame;
        EXPECT_TRUE(live("Copper").empty() && live("Silver").empty()) << "a rock drops nothing";
        // Only the rock that took 114 is still there and needs removing by hand.
        if (ref) engine.destroy(rock);
        step();
    }
    EXPECT_FALSE(live("RockBreak").empty());
    seconds(3.6);
    EXPECT_TRUE(live("RockBreak").empty());
}

TEST_F(Breakables, WithoutAnAnswerOfItsOwnARockReadsTheHerosWeapon) {
    LevelLinks::Clear();  // the game's own answers: the hero's PlayerDame at the moment of the hit
    SceneObject& h = hero({-8, 0}, 0);
    auto& controller = dynamic_cast<PlayerController&>(
        h.addComponent(ComponentRegistry::instance().create("PlayerController")));
    SceneObject& rock = spawn("Rock", {0, 0, 0});
    step();
    ASSERT_EQ(PlayerController::Instance, &controller);
    // Set after the rock's first step, so the expected 115 - 40 = 75 comes out only if the damage
    // is read at the hit.
    controller.PlayerDame = 40;
    hit(rock);
    EXPECT_EQ(rock.getComponent<Rock>()->HealthRock, 115 - 40);
}

}  // namespace
