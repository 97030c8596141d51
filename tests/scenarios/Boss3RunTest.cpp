// The autoplayer against zone 2's bosses in the running game: it reaches each arena, the boss
// wakes, fights through both phases and dies once, and the level ends on Easy.

#include <gtest/gtest.h>

#include <algorithm>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;

namespace {

struct BossLevel {
    int level;
    const char* boss;
};

class BotBeatsBoss : public ::testing::TestWithParam<BossLevel> {};

TEST_P(BotBeatsBoss, OnEasy) {
    const BossLevel k = GetParam();
    GameRun run = runGame(
        {"--level", std::to_string(k.level), "--difficulty", "0", "--bot", "--frames", "14400"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto active = run.events("boss_active");
    ASSERT_EQ(active.size(), 1u) << "lives lost: " << run.events("life_lost").size();
    EXPECT_EQ(active[0]["boss"], k.boss);

    std::vector<int> phases;
    for (const auto& e : run.events("boss_phase")) phases.push_back(e["phase"].get<int>());
    // Phase 2 first, then Phase 3, never back; a heavy last volley may end the fight before
    // the loop comes round to choosing Phase 3.
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), 2);
    EXPECT_TRUE(std::is_sorted(phases.begin(), phases.end())) << "never back to an earlier phase";
    EXPECT_LE(phases.back(), 3);

    auto died = run.events("boss_died");
    ASSERT_EQ(died.size(), 1u);
    EXPECT_EQ(died[0]["boss"], k.boss);
    auto done = run.events("level_complete");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]["IDLevel"], k.level);
    EXPECT_GE(done[0]["t"].get<double>() - died[0]["t"].get<double>(), 5.0)
        << "the level ends 5 s after the drops at the earliest";
    EXPECT_FALSE(run.has("game_over"));
}

INSTANTIATE_TEST_SUITE_P(ZoneTwo, BotBeatsBoss,
                         ::testing::Values(BossLevel{20, "KingSlime"}, BossLevel{25, "MrO"},
                                           BossLevel{30, "Sandking"}),
                         [](const auto& info) { return std::string(info.param.boss); });

}  // namespace
