// The hopping troop (lands, wakes, hops, bursts into two walkers) and the boomerang troop.

#include <algorithm>

#include "enemies/EnemyController.h"
#include "enemies/EnemyFixture.h"
#include "enemies/Ground03.h"
#include "enemies/Ground04.h"
#include "play/SkeletonAnimController.h"

namespace gunline::testing {

using HoppingTroop = EnemyTest;

TEST_F(HoppingTroop, LandsWaitsForTheHeroThenHopsTowardIt) {
    floor(-30, 30);
    placeHero({-12, 1});
    SceneObject& troop = spawn("Ground03", {0, 3});
    auto& g = *troop.getComponent<Ground03>();
    seconds(1.5);
    EXPECT_TRUE(g.isActive) << "landed";
    // At 12 units the troop stays asleep after landing; at 5 it wakes within two frames.
    EXPECT_FALSE(g.isStart) << "the hero is outside its wake zone";
    float restX = troop.transform().position().x;
    EXPECT_NEAR(troop.transform().position().y, 0.5f, 0.05) << "resting on the floor";
    moveHero({-5, 1});
    frames(2);
    EXPECT_TRUE(g.isStart);
    // The sign is the direction and the size is the hop length: −2 moves the troop 2 units toward
    // −x.
    EXPECT_EQ(g.dir, -2);
    seconds(g.TimeJump + 0.05);
    EXPECT_NEAR(troop.transform().position().x, restX - 2, 0.05)
        << "one hop, 2 units toward the hero";
    EXPECT_NEAR(troop.transform().position().y, 0.5f, 0.05);
    // jumpRate runs from the start of one hop to the start of the next. Counted from the landing,
    // the second hop would not be finished by now and the troop would still be short of restX − 4.
    seconds(g.jumpRate);
    EXPECT_NEAR(troop.transform().position().x, restX - 4, 0.05) << "next hop after jumpRate";
}

TEST_F(HoppingTroop, KilledByFireItReleasesTwoWalkersButNotByAScreenClear) {
    struct Case {
        int damage;
        int released;
    };
    // Both amounts kill with one hit. The size of the damage alone tells fire from a screen clear,
    // and 10000 counts as the latter.
    for (Case k : {Case{200, 2}, Case{10000, 0}}) {
        floor(-30, 30);
        placeHero({-30, 1});
        SceneObject& troop = spawn("Ground03", {0, 3});
        Ref<SceneObject> ref(&troop);
        MissionManager::CountEnemies({ref});
        seconds(1.5);
        // Only the difference is checked, so walkers already standing in the level would not
        // disturb the result.
        int walkersBefore = liveCount("Ground01");
        heroDamage = k.damage;
        hit(troop);
        // Were this hit taken, walkers could be released twice and the kill counted twice.
        hit(troop);  // ignored: already dead
        frames(1);
        EXPECT_EQ(troop.layer(), layerIndex("Coin"));
        EXPECT_EQ(liveCount("Ground01") - walkersBefore, k.released) << k.damage;
        EXPECT_EQ(liveCount("explosion1"), 1) << "the first puff at once";
        seconds(0.2);
        EXPECT_EQ(liveCount("explosion1"), 4);
        // One troop was counted and one died, so the total is the number released: 2 after fire, 0
        // after a screen clear.
        EXPECT_EQ(MissionManager::NumAllEnemy, 1 - 1 + k.released)
            << "the released walkers join the count";
        seconds(1);
        EXPECT_TRUE(gone(ref));
        // Takes out floor, hero, walkers and puffs together, so that the next case counts its own
        // puffs from none.
        engine.visitAll([&](SceneObject& o) { engine.destroy(o); });
        frames(1);
    }
    // One kill for each case: the released walkers are removed by the clean-up, which is no kill.
    EXPECT_EQ(heroKills, 2);
}

TEST_F(HoppingTroop, LeavingTheScreenOnTheLeftRemovesItWithoutAKill) {
    floor(-30, 30);
    // The object's name matters: it marks the left edge, here x = −3. Hops of 2 units from near x
    // = 0 pass it with the second one.
    SceneObject& left = engine.createObject("CheckPosX");
    left.transform().setPosition({-3, 0, 0});
    placeHero({-20, 1});
    SceneObject& troop = spawn("Ground03", {0, 3});
    Ref<SceneObject> ref(&troop);
    seconds(1.5);
    // Starts the hopping directly, because the hero at −20 is too far away to wake the troop.
    troop.getComponent<Ground03>()->setAttack(true);
    seconds(3);
    EXPECT_TRUE(gone(ref));
    EXPECT_EQ(heroKills, 0);
}

using BoomerangTroop = EnemyTest;

TEST_F(BoomerangTroop, SwingsAtItsRateOnlyWithinItsReach) {
    floor(-30, 30);
    placeHero({-9, 1});
    SceneObject& troop = spawn("Ground04", {0, 2});
    auto* skin = troop.getComponent<SkeletonAnimation>();
    int swings = 0;
    // Swings are counted by the start of the "attack" animation, so one that has no effect on the
    // hero counts as well.
    skin->state().onStart.add([&](TrackEntry& e) { swings += e.name() == "attack"; });
    frames(1);
    EXPECT_NEAR(troop.transform().position().y, 0.6f, 1e-3) << "stands on the floor";
    seconds(3);
    EXPECT_EQ(swings, 0) << "9 units away, reach 8";
    moveHero({-7.5f, 1});
    // Three swings fit into 5 s: one within the first second, then two more at 2 s intervals.
    seconds(5);
    EXPECT_EQ(swings, 3) << "every 2 s while in reach";
}

TEST_F(BoomerangTroop, DiesOnceAtZeroAndStopsColliding) {
    floor(-30, 30);
    SceneObject& troop = spawn("Ground04", {0, 2});
    Ref<SceneObject> ref(&troop);
    // Set after the spawn and still in time, because health is scaled in the first frame: 200 × 2
    // = 400.
    DataGameGlobal::DifficultLevel = 1;
    frames(1);
    auto& g = *troop.getComponent<Ground04>();
    EXPECT_EQ(g.CurrentHealthEnemy, 400);
    heroDamage = 400;
    // The first hit empties the health exactly; a second one that counted would leave −400.
    hit(troop, 2);
    EXPECT_TRUE(g.isDie);
    EXPECT_EQ(g.CurrentHealthEnemy, 0) << "a second hit after death is ignored";
    EXPECT_EQ(troop.layer(), layerIndex("NoColision"));
    EXPECT_EQ(heroKills, 1);
    seconds(1);
    EXPECT_TRUE(gone(ref));
}

TEST_F(BoomerangTroop, ItsThrownBladeKillsAHeroWithinReachThatCanBeHurt) {
    struct Case {
        float heroX;
        const char* layer;
        int deaths;
    };
    // The blade passes the hero twice, out and back (the live hero is dead after the first).
    for (Case k : {Case{-6, "Player", 2}, Case{-9, "Player", 0}, Case{-6, "NoDie", 0}}) {
        floor(-30, 30);
        heroDeaths = 0;
        placeHero({k.heroX, 1}, k.layer);
        SceneObject& troop = spawn("Ground04", {0, 2});
        SceneObject* blade = troop.findChild("Boomerang");
        ASSERT_NE(blade, nullptr);
        frames(1);
        float farthest = 0;
        // 72 frames are 1.2 s, enough for one throw out and back but too short for the next one 2
        // s later. The blade flies toward −x, so its farthest point is the smallest x.
        for (int i = 0; i < 72; ++i) {
            frames(1);
            farthest = std::min(farthest, blade->transform().position().x);
        }
        EXPECT_EQ(heroDeaths, k.deaths) << k.heroX << " " << k.layer;
        // At −9 the hero is outside the reach of 8, so no flight is expected and the blade simply
        // stays by the hand.
        if (k.heroX > -8) {
            EXPECT_LT(farthest, -7) << "the blade flies out toward -x";
        }
        EXPECT_NEAR(blade->transform().position().x, -0.5f, 0.1) << "and comes back to the hand";
        engine.visitAll([&](SceneObject& o) { engine.destroy(o); });
        frames(1);
    }
}

TEST_F(BoomerangTroop, ItsThrowsEventsReachTheBossEventListOfItsAnimationController) {
    floor(-30, 30);
    placeHero({-5, 1});
    SceneObject& troop = spawn("Ground04", {0, 2});
    auto* controller = troop.getComponent<SkeletonAnimController>();
    ASSERT_NE(controller, nullptr);
    int hits = 0;
    // Both names are compared, so events of other animations, or other events of the attack, are
    // not taken for a throw.
    controller->SkeletonEventBoss.add([&](TrackEntry& e, const Event& ev) {
        hits += e.name() == "attack" && ev.name() == "hit";
    });
    seconds(2.5);
    EXPECT_EQ(hits, 2) << "one per throw, a throw every 2 s";
}

}  // namespace gunline::testing
