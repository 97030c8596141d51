// The bot in the second and third bosses' arenas on Easy: through the first form, the second,
// and to the level's end — once, five seconds after the last boss's drops.

#include <gtest/gtest.h>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;

namespace {

// --frames, not --seconds: once the game freezes (completion popup, game over) its clock stops.
constexpr const char* kFourMinutes = "14400";

struct Arena {
    int level;
    const char* firstForm;
    const char* secondForm;
};

class BotBeatsBothForms : public ::testing::TestWithParam<Arena> {};

TEST_P(BotBeatsBothForms, BothFormsOnEasy) {
    const Arena a = GetParam();
    GameRun run = runGame({"--level", std::to_string(a.level), "--difficulty", "0", "--bot",
                           "--frames", kFourMinutes});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_FALSE(run.has("game_over")) << "lives lost: " << run.events("life_lost").size();

    auto woken = run.events("boss_active");
    ASSERT_FALSE(woken.empty());
    EXPECT_EQ(woken.front()["boss"], a.firstForm);
    auto died = run.events("boss_died");
    ASSERT_EQ(died.size(), 1u) << "one death ends the fight";
    EXPECT_EQ(died.front()["boss"], a.secondForm);

    auto done = run.events("level_complete");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done.front()["IDLevel"], a.level);
    const double after = done.front()["t"].get<double>() - died.front()["t"].get<double>();
    EXPECT_GE(after, 5.0) << "the level ends 5 s after the drops";
    EXPECT_LT(after, 10.0);
}

INSTANTIATE_TEST_SUITE_P(ZoneOne, BotBeatsBothForms,
                         ::testing::Values(Arena{10, "Boss02_01", "Boss02_02"},
                                           Arena{15, "Boss03_01", "Boss03_02"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
