// The boss levels in the running game: the bot fights its way in, wakes the boss at the arena
// entry and beats it on Easy; the fight's trace tells the story in order.

#include <gtest/gtest.h>

#include <fstream>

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

INSTANTIATE_TEST_SUITE_P(Arenas, BotBeatsTheBoss, ::testing::Values(5, 35, 40, 45),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// Easy played to its end from a store one level short of the last: the win of level 44 reaches
// level 45 (the highest level unlocked, which is what unlocks Normal), the win of level 45 keeps
// it, and the level select then opens on Normal, unlocked.
TEST(BossRun, WinningTheLastLevelOnEasyOpensNormal) {
    const std::string dir = tempDir("last-level");
    const std::string start = dir + "/start.json", none = dir + "/none.json";
    std::ofstream(start) << R"({"0": 44})";
    std::ofstream(none) << "{}";
    for (int level : {44, 45}) {
        GameRun won =
            runGame({"--level", std::to_string(level), "--difficulty", "0", "--bot", "--frames",
                     "21600", "--prefs", level == 44 ? start : none, "--save-dir", dir + "/save"});
        ASSERT_EQ(won.exitCode, 0) << won.stderrText;
        auto done = won.events("level_complete");
        ASSERT_FALSE(done.empty())
            << "level " << level << ", lives lost: " << won.events("life_lost").size();
        EXPECT_EQ(done.front()["progress"], 45) << "Easy's progress after level " << level;
    }

    GameRun menu =
        runGame({"--scene", "MainScene", "--seconds", "2.5", "--save-dir", dir + "/save"}, true);
    ASSERT_EQ(menu.exitCode, 0) << menu.stderrText;
    const nlohmann::json* manager = nullptr;
    bool normalLocked = true;
    for (const nlohmann::json& o : menu.state["objects"]) {
        if (o.value("path", "") == "LevelManager")
            for (const nlohmann::json& c : o["components"])
                if (c["type"] == "LevelManager") manager = &c["fields"];
        if (o.value("path", "") == "LevelManager/Screen/TopBar/LockNormal")
            normalLocked = o["active"].get<bool>();
    }
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ((*manager)["dropdownValue"], 1) << "the level select opens on Normal";
    EXPECT_FALSE(normalLocked);
}

}  // namespace
