// The boss levels in the running game: the bot fights its way in, wakes the boss at the arena
// entry and beats it on Easy; the fight's trace tells the story in order.

#include <gtest/gtest.h>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;

namespace {

class BotBeatsTheBoss : public ::testing::TestWithParam<int> {};

TEST_P(BotBeatsTheBoss, OnEasy) {
    GameRun run = runGame(
        {"--level", std::to_string(GetParam()), "--difficulty", "0", "--bot", "--frames", "14400"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto frameOf = [&](const std::string& ev) {
        auto found = run.events(ev);
        return found.empty() ? -1 : found.front()["frame"].get<int>();
    };
    const int entered = frameOf("arena_entered"), woken = frameOf("boss_active"),
              died = frameOf("boss_died"), done = frameOf("level_complete");
    ASSERT_GE(entered, 0) << "the bot reached the arena";
    ASSERT_GT(woken, entered) << "the boss wakes after the entry closes";
    ASSERT_GT(died, woken) << "lives lost: " << run.events("life_lost").size()
                           << ", attacks seen: " << run.events("boss_attack").size();
    EXPECT_GT(done, died) << "the level ends after the boss";
    EXPECT_EQ(run.events("boss_died").size(), 1u);
    EXPECT_EQ(run.events("level_complete").size(), 1u);
    EXPECT_EQ(run.events("level_complete").front()["IDLevel"], GetParam());
    EXPECT_FALSE(run.has("game_over"));
}

INSTANTIATE_TEST_SUITE_P(Arenas, BotBeatsTheBoss, ::testing::Values(5, 40),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
