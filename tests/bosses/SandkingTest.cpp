// The sand king in a small arena: its fan of bullets, where it stands, its turn-arounds (never
// while dying, and never leaving a strike's box on), and the level's end after its death.

#include <algorithm>

#include "bosses/Boss3Fixture.h"
#include "bosses/Sandking.h"
#include "data/DataGameGlobal.h"
#include "enemies/BulletEnemy.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace gunline::testing {

TEST(SandkingFan, FiveBulletsAtSpreadFiftyAndSpeedFiveFanOutAroundItsFacing) {
    struct Case {
        int n;
        float facing;
        std::vector<Vec2> expected;
    };
    // The step is spread / n, here 50 / 5 = 10°. The middle bullet comes first, then pairs at ±10°
    // and ±20°, the lower one before the upper: 5·cos 10° = 4.924 and 5·sin 10° = 0.868. Facing 1
    // shoots toward negative x and −1 mirrors that.
    const std::vector<Case> cases = {
        {5,
         1,
         {{-5, 0}, {-4.924f, -0.868f}, {-4.924f, 0.868f}, {-4.698f, -1.710f}, {-4.698f, 1.710f}}},
        {5, -1, {{5, 0}, {4.924f, -0.868f}, {4.924f, 0.868f}, {4.698f, -1.710f}, {4.698f, 1.710f}}},
        // An even count: step 12.5°, and the last bullet has no mirror partner.
        {4, 1, {{-5, 0}, {-4.881f, -1.082f}, {-4.881f, 1.082f}, {-4.532f, -2.113f}}},
        {0, 1, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.n << " bullets, facing " << k.facing);
        const std::vector<Vec2> v = Sandking::FanVelocities(k.n, 50, 5, k.facing);
        // The sizes must agree before the loop indexes both lists; for n = 0 both are empty and
        // the loop does not run.
        ASSERT_EQ(v.size(), k.expected.size());
        for (size_t i = 0; i < v.size(); ++i) {
            // The expected values are rounded to three decimals, hence the loose tolerance.
            EXPECT_NEAR(v[i].x, k.expected[i].x, 0.005) << "bullet " << i;
            EXPECT_NEAR(v[i].y, k.expected[i].y, 0.005) << "bullet " << i;
        }
    }
}

class SandkingTest : public Boss3Test {
  protected:
    /// A wide floor, the hero on the left, the sand king awake on the right.
    SceneObject& fight(float heroX = -8) {
        floor(-40, 40);
        placeHero({heroX, 1});
        // It stands at x = 6 with the hero to its left, so it faces left, which is facing 1 in the
        // fan's terms.
        SceneObject& boss = waitingBoss("Sandking", {6, 3});
        wake(boss);
        return boss;
    }
    Sandking& king(SceneObject& boss) { return *boss.getComponent<Sandking>(); }
};

TEST_F(SandkingTest, ItStandsThreeAboveTheGroundOrWhereItWasPutWithNoGroundBelow) {
    floor(-10, 10);
    // Put at y = 1 and raised to 3, so the check cannot pass merely because the boss stayed where
    // it was.
    SceneObject& onGround = spawn("Sandking", {0, 1});
    EXPECT_NEAR(onGround.transform().position().y, 3, 1e-4);
    // x = 30 is beyond the floor's end at 10, so there is no ground to find below it.
    SceneObject& overNothing = spawn("Sandking", {30, 7});
    EXPECT_NEAR(overNothing.transform().position().x, 30, 1e-4);
    EXPECT_NEAR(overNothing.transform().position().y, 7, 1e-4) << "an empty hit moves nothing";
}

TEST_F(SandkingTest, AFanFiresNumBulletBulletEnemiesAtTheFormulasVelocities) {
    SceneObject& boss = fight();
    Sandking& k = king(boss);
    k.MiniBossAction = Sandking::AIAction::Shoot;
    k.CreateBulletForEnemy(k.NumBullet);
    EXPECT_EQ(DataGameGlobal::SpeedBullet, 5);
    std::vector<Vec2> fired;
    engine.visitAll([&](SceneObject& o) {
        if (o.getComponent<BulletEnemy>() && !o.destroyPending())
            fired.push_back(o.getComponent<RigidBody>()->velocity());
    });
    // The same formula with the literal values 5, 50, 5 and facing 1, so a changed default for
    // count, spread or speed fails here. Bullets are compared one by one, which relies on the
    // visit meeting them in the order they were fired.
    const std::vector<Vec2> expected = Sandking::FanVelocities(5, 50, 5, 1);
    ASSERT_EQ(fired.size(), expected.size());
    for (size_t i = 0; i < fired.size(); ++i) {
        EXPECT_NEAR(fired[i].x, expected[i].x, 1e-4);
        EXPECT_NEAR(fired[i].y, expected[i].y, 1e-4);
    }
}

TEST_F(SandkingTest, AHeroBehindItWhileItDiesDoesNotTurnItAndTheLevelStillEnds) {
    SceneObject& boss = fight();
    health(boss, 100, 10);
    // Recorded from before the kill, so the emptiness check below covers the whole time up to the
    // end of "die".
    auto& turns = starts(boss, "turn_around01");
    auto& dieEnds = ends(boss, "die");
    seconds(0.5);
    hit(boss);
    EXPECT_EQ(playing(boss), "die");
    // The boss is at about x = 6, so 14 is on its other side and would call for a turn if it were
    // alive.
    moveHero({14, 1});  // behind it, while "die" plays
    ASSERT_TRUE(until([&] { return !dieEnds.empty(); }, 5));
    EXPECT_TRUE(turns.empty());
    frames(1);
    EXPECT_FALSE(skeletonOf(boss).object().activeSelf()) << "its skeleton is hidden";
    ASSERT_TRUE(until([&] { return !doneAt.empty(); }, 6));
    EXPECT_NEAR(doneAt[0] - dieEnds[0], 5.0, 0.02);
}

TEST_F(SandkingTest, ATurnInTheMiddleOfItsTailOrLaserSwitchesTheirBoxOff) {
    for (Sandking::AIAction strike :
         {Sandking::AIAction::Tail_Attack, Sandking::AIAction::Laser_Attack}) {
        // Each pass has its own boss, so a box left on by the tail strike cannot affect the laser
        // pass.
        SceneObject& boss = fight();
        Sandking& k = king(boss);
        BoxCollider& box =
            strike == Sandking::AIAction::Tail_Attack ? *k.tailBox.get() : *k.laserBox.get();
        seconds(0.1);
        // Ends a walk its own loop may have begun, so that the strike starts from a standing boss.
        k.walk.Stop(k.rigidBody.get(), true);
        k.MiniBossAction = strike;
        // The argument is the phase loop to go on with, given as a member pointer.
        k.BossAction(&Sandking::PhaseLoop2);
        EXPECT_TRUE(box.enabled()) << "on from the start of its animation";
        // The hero changes sides while the strike is still under way. The turn then replaces the
        // animation whose end would have switched the box off, so the turn has to do it.
        seconds(0.3);
        moveHero({14, 1});
        frames(2);
        EXPECT_TRUE(k.isRotating);
        EXPECT_FALSE(box.enabled()) << "the turn replaced the strike and its end";
        // The old boss goes before the hero returns to the left, and the short wait lets the
        // removal take effect before the next pass.
        engine.destroy(boss);
        moveHero({-8, 1});
        seconds(0.1);
    }
}

TEST_F(SandkingTest, ItsTailStrikesTheHeroInFrontOfItsHead) {
    SceneObject& boss = fight(0.5f);  // just before its head
    Sandking& k = king(boss);
    seconds(0.1);
    // Rules out a death by mere contact at this short distance, so that the one counted below
    // comes from the tail.
    ASSERT_EQ(heroDeaths, 0);
    k.MiniBossAction = Sandking::AIAction::Tail_Attack;
    k.BossAction(&Sandking::PhaseLoop2);
    seconds(0.2);
    EXPECT_EQ(heroDeaths, 1);
}

TEST_F(SandkingTest, AWalkAwayFromTheHeroStopsShortOfTheArenasEnd) {
    SceneObject& boss = fight();
    // Created after the fight has begun, so `activeBoss` has to be called again below to notice
    // it.
    engine.createObject("Lock (1)").transform().setPosition({20, 0, 0});
    Sandking& k = king(boss);
    seconds(0.1);
    // Far more than the 14 units between the boss at 6 and the end at 20, so only the arena's
    // limit can stop the walk.
    k.DistanceMove = 100;
    k.activeBoss();  // finds the arena's ends
    k.MiniBossAction = Sandking::AIAction::Move_Backward;
    k.BossAction(&Sandking::PhaseLoop2);
    ASSERT_TRUE(k.walk.isMoving);
    float farthest = boss.transform().position().x;
    for (int i = 0; i < 300; ++i) {
        frames(1);
        // The maximum over all frames is kept, because the boss may have turned back by the last
        // one.
        farthest = std::max(farthest, boss.transform().position().x);
    }
    EXPECT_GT(farthest, 9.0f) << "it did walk away from the hero";
    // The position is the body's middle, so half its width is added to compare its edge with the
    // end.
    EXPECT_LT(farthest + k.bodyHalfWidth, 20.0f - k.endRoom) << "room for the hero";
}

TEST_F(SandkingTest, TheKillSwitchesTheStrikeBoxesOffAndTheTestMapKeepsTheLevelRunning) {
    // A global flag that outlives this test's objects, so it is put back at the end.
    DataGameGlobal::IsTestBossMap = true;
    SceneObject& boss = fight();
    Sandking& k = king(boss);
    health(boss, 100, 10);
    seconds(0.1);
    k.MiniBossAction = Sandking::AIAction::Laser_Attack;
    k.BossAction(&Sandking::PhaseLoop2);
    // Without this the checks after the kill would prove nothing, as a box that never went on is
    // off as well.
    ASSERT_TRUE(k.laserBox->enabled());
    hit(boss);
    // No frame runs between the hit and these checks: the kill itself must switch the boxes off.
    EXPECT_FALSE(k.laserBox->enabled());
    EXPECT_FALSE(k.tailBox->enabled());
    // Longer than the death animation and the usual 5 s delay together, so a level end would have
    // shown by now.
    seconds(10);
    EXPECT_TRUE(doneAt.empty()) << "the developers' test map goes on after the fight";
    EXPECT_EQ(liveCount("Copper") + liveCount("Silver"), 0) << "and drops nothing";
    DataGameGlobal::IsTestBossMap = false;
}

}  // namespace gunline::testing
