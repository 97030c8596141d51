// Mr. O in a small arena: his phases by health, the level's end after his death, his walks
// (never through a wall or out of the arena) and the row of shells he calls down.

#include <algorithm>
#include "bosses/Boss3Fixture.h"
#include "bosses/MrO.h"

#include "platform/physics/RigidBody.h"

namespace gunline::testing {

class MrOTest : public Boss3Test {
  protected:
    /// A wide floor, the hero on the left, Mr. O awake on the right.
    SceneObject& fight(float heroX = -6, float bossX = 4) {
        floor(-40, 40);
        placeHero({heroX, 1});
        SceneObject& boss = waitingBoss("MrO", {bossX, 1.8f});
        wake(boss);
        return boss;
    }
    MrO& mro(SceneObject& boss) { return *boss.getComponent<MrO>(); }
};

TEST_F(MrOTest,
       ThirtyPercentKeepsPhaseTwoTwentyGoesToPhaseThreeAndTheLevelEndsFiveSecondsAfterDie) {
    SceneObject& boss = fight();
    MiniBossController& hp = health(boss, 100, 100);
    ASSERT_TRUE(until([&] { return !events("boss_phase").empty(); }, 6))
        << "the appearance ends in the chooser";
    EXPECT_EQ(events("boss_phase").back()["phase"], 2);

    hit(boss, 7);
    EXPECT_EQ(hp.CurrentHealthEnemy, 30);
    const size_t before = events("boss_attack").size();
    ASSERT_TRUE(until([&] { return events("boss_attack").size() > before + 1; }, 20));
    EXPECT_EQ(events("boss_phase").back()["phase"], 2) << "exactly 30 % is Phase 2";

    hit(boss);
    EXPECT_EQ(hp.CurrentHealthEnemy, 20);
    ASSERT_TRUE(until([&] { return events("boss_phase").back()["phase"] == 3; }, 20))
        << "below 30 % the chooser runs Phase 3";

    auto& dieEnds = ends(boss, "die");
    hit(boss, 2);
    hit(boss, 3);  // more hits in the same frame, and after: one death
    EXPECT_TRUE(atkBossDone);
    EXPECT_EQ(gunsStopped, 1);
    EXPECT_EQ(playing(boss), "die");
    ASSERT_TRUE(until([&] { return !dieEnds.empty(); }, 5));
    ASSERT_TRUE(until([&] { return !doneAt.empty(); }, 6));
    EXPECT_NEAR(doneAt[0] - dieEnds[0], 5.0, 0.02);
    seconds(6);
    EXPECT_EQ(doneAt.size(), 1u);
    EXPECT_EQ(events("boss_died").size(), 1u);
}

// A backward walk looks toward the hero, not where it goes: the guard looks the way he moves.
class MrOWalk : public MrOTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MrOWalk, ABackwardWalkNeverPassesAWallOrTheArenaEndWhateverItsLength) {
    const bool wall = GetParam();  // else the arena's end, "Lock (1)"
    SceneObject& boss = fight(-6, 4);
    // A wall's face at x = 8.5, or the arena's end, which keeps room for the hero before it.
    const float stop = wall ? 8.5f : 10.7f - BossArena::kEndRoom;
    if (wall)
        block({9, 2}, {1, 4});
    else
        engine.createObject("Lock (1)").transform().setPosition({10.7f, 0, 0});
    MrO& m = mro(boss);
    until([&] { return m.MiniBossAction != MrO::AIAction::None; }, 6);
    m.DistanceMove = 100;
    m.walk.isMoving = false;
    m.activeBoss();  // finds the arena's ends again
    m.MiniBossAction = MrO::AIAction::Walk_Backward;
    m.BossAction();
    ASSERT_TRUE(m.walk.isMoving);
    float farthest = boss.transform().position().x;
    for (int i = 0; i < 270; ++i) {
        frames(1);
        farthest = std::max(farthest, boss.transform().position().x);
    }
    EXPECT_LT(farthest + m.bodyHalfWidth, stop) << "the body stays short of x = " << stop;
    EXPECT_GT(farthest, 6.5f) << "he did walk away from the hero";
}

INSTANTIATE_TEST_SUITE_P(Ends, MrOWalk, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Wall" : "ArenaEnd"; });

TEST_F(MrOTest, AShootUpRowFallsThreeSecondsLaterOverTheHeroThreeShellsApart) {
    SceneObject& boss = fight();
    MrO& m = mro(boss);
    until([&] { return m.MiniBossAction != MrO::AIAction::None; }, 6);
    m.MiniBossAction = MrO::AIAction::Shoot_up;
    m.BossAction();
    seconds(1);
    moveHero({-10, 1});  // where he is when it falls counts
    seconds(1.9);
    EXPECT_EQ(liveCount("MrOShell"), 0);
    seconds(0.15);
    std::vector<SceneObject*> row = live("MrOShell");
    ASSERT_EQ(row.size(), 3u);
    std::vector<float> xs;
    for (SceneObject* s : row) {
        xs.push_back(s->transform().position().x);
        EXPECT_NEAR(s->getComponent<RigidBody>()->velocity().y, -6, 0.01);
        EXPECT_GT(s->transform().position().y, 1 + 6.8f - 1);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], -11.5f, 0.01);
    EXPECT_NEAR(xs[1], -10.0f, 0.01);
    EXPECT_NEAR(xs[2], -8.5f, 0.01);
}

}  // namespace gunline::testing
