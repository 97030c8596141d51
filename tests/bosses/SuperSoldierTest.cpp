// The heavy trooper from its template: its gatling burst, its charge into a wall or out of time,
// the four-way draw's dead bounds, and a kill in the middle of each of its sequences.

#include <map>

#include "BossFixture.h"
#include "bosses/MiniBossController.h"
#include "bosses/SuperSoldier.h"
#include "enemies/BulletEnemy.h"
#include "play/SkeletonAnimController.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class SuperSoldierFight : public BossTest {
  protected:
    void shakeCamera() override { ++shakes; }
    /// The boss at x 5 on a floor, the hero held at `hero`, the arena's wake-up sent.
    SuperSoldier& wake(Vec2 hero = {-10, 12}) {
        floor(-40, 40);
        placeHero(hero);
        SceneObject& o = spawn("SuperSoldier", {5, 0});
        frames(1);
        o.sendMessage("activeBoss");
        boss = o.getComponent<SuperSoldier>();
        return *boss;
    }
    /// The boss awake but idle: its own loop stands still until a test starts an action.
    SuperSoldier& standing(Vec2 hero = {-10, 12}) {
        floor(-40, 40);
        placeHero(hero);
        SceneObject& o = spawn("SuperSoldier", {5, 0});
        boss = o.getComponent<SuperSoldier>();
        boss->life.woken = true;
        frames(2);
        return *boss;
    }
    void act(SuperSoldier::AIAction a) {
        boss->MiniBossAction = a;
        boss->BossAction(&SuperSoldier::PhaseLoop2);
    }
    std::string playing() {
        TrackEntry* e = boss->skeleton->animator->state().current(0);
        return e ? e->name() : "";
    }
    SuperSoldier* boss = nullptr;
    int shakes = 0;
};

TEST_F(SuperSoldierFight, AGatlingBurstIsThreeShotsAFifthOfASecondApartFlyingAtSix) {
    standing();
    ASSERT_GT(boss->transform().localScale().x, 0) << "faces the hero on its left";
    std::vector<double> fired;
    size_t seen = 0;
    act(SuperSoldier::AIAction::Atk_Gatling);
    const double start = engine.clock().time();
    for (int f = 0; f < 52; ++f) {  // the burst, not the next one
        frames(1);
        std::vector<SceneObject*> shots = live("BulletSoldier");
        if (shots.size() > seen) {
            fired.push_back(engine.clock().time() - start);
            Vec2 v = shots.back()->getComponent<RigidBody>()->velocity();
            EXPECT_NEAR(v.x, -6, 1e-4);
            EXPECT_NEAR(v.y, 0, 1e-4);
            EXPECT_FLOAT_EQ(shots.back()->getComponent<BulletEnemy>()->distance, 10.6f);
        }
        seen = shots.size();
    }
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[1] - fired[0], 0.3, 1.0 / 30);
    EXPECT_NEAR(fired[2] - fired[1], 0.3, 1.0 / 30);
}

TEST_F(SuperSoldierFight, AChargeStopsAtAWallOrAfterEightSeconds) {
    standing();
    block({-3, 2}, {1, 4});          // a wall 8 units ahead of its facing
    boss->walk.timeCountingRun = 3;  // left over from an earlier walk
    act(SuperSoldier::AIAction::Atk_Charge);
    seconds(0.65);  // the wind-up
    ASSERT_TRUE(boss->isCharging);
    EXPECT_LT(boss->walk.timeCountingRun, 0.2f) << "each charge counts its own time";
    for (int f = 0; f < 240 && boss->isCharging; ++f) frames(1);
    EXPECT_FALSE(boss->isCharging);
    frames(1);
    EXPECT_EQ(playing(), "attack_charge03");
    EXPECT_EQ(shakes, 1);
    // Stopped when the wall's face (x −2.5) came within the probe's 2 units.
    EXPECT_NEAR(boss->transform().position().x, -2.5f + 2, 0.15f) << "stopped at it";
}

TEST_F(SuperSoldierFight, AChargeThatMeetsNoWallEndsInIdleAfterEightSeconds) {
    standing({-30, 12});
    act(SuperSoldier::AIAction::Atk_Charge);
    seconds(0.65);
    ASSERT_TRUE(boss->isCharging);
    seconds(7.8);
    EXPECT_TRUE(boss->isCharging);
    seconds(0.3);
    EXPECT_FALSE(boss->isCharging);
    EXPECT_EQ(shakes, 0);
}

TEST_F(SuperSoldierFight, TheFourWayDrawNeverTakesABoundBelowTheOneBefore) {
    gameRandom().reseed(3);
    std::map<int, int> seen;
    for (int i = 0; i < 5000; ++i) ++seen[BossRules::Draw(40, 20, 35)];
    EXPECT_EQ(seen[1] + seen[2], 0) << "Phase 2 step 3: gatling or walk only";
    EXPECT_NEAR(seen[0] / 5000.0, 0.41, 0.02);
    seen.clear();
    for (int i = 0; i < 5000; ++i) ++seen[BossRules::Draw(40, 80, -1)];
    EXPECT_NEAR(seen[1] / 5000.0, 0.40, 0.02);
    EXPECT_EQ(seen[2], 0);
}

TEST_F(SuperSoldierFight, AKillInTheMiddleOfEachSequenceEndsTheLevelOnce) {
    struct Case {
        const char* what;
        SuperSoldier::AIAction action;  // None: during the roar
        double after;                   // s into it
    };
    for (const Case& c : {Case{"roar", SuperSoldier::AIAction::None, 0.5},
                          Case{"gatling", SuperSoldier::AIAction::Atk_Gatling, 0.2},
                          Case{"rocket", SuperSoldier::AIAction::Atk_Rocket, 0.55},
                          Case{"charge", SuperSoldier::AIAction::Atk_Charge, 1.0}}) {
        doneAt.clear();
        if (c.action == SuperSoldier::AIAction::None) {
            wake();
        } else {
            standing();
            act(c.action);
        }
        seconds(c.after);
        boss->BossSoldier->CurrentHealthEnemy = 1;
        heroDamage = 100;
        hit(boss->object(), 2);
        seconds(1);
        EXPECT_EQ(playing(), "die") << c.what << ": nothing replaces the death";
        seconds(1);
        EXPECT_EQ(liveCount("Coin 1") + liveCount("Silver"), BossRules::kDropCount) << c.what;
        seconds(6);
        EXPECT_EQ(doneAt.size(), 1u) << c.what;
        for (const char* name : {"Coin 1", "Silver", "BulletSoldier", "RocketEnemy"})
            for (SceneObject* o : live(name)) engine.destroy(*o);
        frames(1);
    }
}

}  // namespace
