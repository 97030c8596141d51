// The autoplayer in the running game: it plays every level but the boss arenas through on Easy
// and on Normal, it crosses an obstacle course to the exit, and a recording of its run replays
// to the same trace.

#include <gtest/gtest.h>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;

namespace {

// --frames, not --seconds: once the game freezes (completion popup, game over) its clock stops.
// Six minutes: the longest level takes the bot four on Normal.
constexpr const char* kSixMinutes = "21600";

// Every level but the boss arenas (5, 10, ... 45), which their own runs play.
const int kLevels[] = {1,  2,  3,  4,  6,  7,  8,  9,  11, 12, 13, 14, 16, 17, 18, 19, 21, 22,
                       23, 24, 26, 27, 28, 29, 31, 32, 33, 34, 36, 37, 38, 39, 41, 42, 43, 44};

struct BotCase {
    int level;
    int difficulty;  ///< 0 Easy, 1 Normal
};

std::vector<BotCase> easyAndNormal() {
    std::vector<BotCase> cases;
    for (int d : {0, 1})
        for (int n : kLevels) cases.push_back({n, d});
    return cases;
}

class BotFinishes : public ::testing::TestWithParam<BotCase> {};

// One process per case, so that ctest runs the levels side by side.
TEST_P(BotFinishes, TheLevel) {
    const BotCase c = GetParam();
    GameRun run = runGame({"--level", std::to_string(c.level), "--difficulty",
                           std::to_string(c.difficulty), "--bot", "--frames", kSixMinutes});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto done = run.events("level_complete");
    ASSERT_FALSE(done.empty()) << "lives lost: " << run.events("life_lost").size()
                               << ", enemies killed: " << run.events("enemy_died").size();
    EXPECT_EQ(done.front()["IDLevel"], c.level);
    EXPECT_FALSE(run.has("game_over"));
}

INSTANTIATE_TEST_SUITE_P(Levels, BotFinishes, ::testing::ValuesIn(easyAndNormal()),
                         [](const auto& info) {
                             return std::string(info.param.difficulty ? "Normal" : "Easy") +
                                    "Level" + std::to_string(info.param.level);
                         });

// The bot's minute on Easy on one of the courses in the fixtures' bot/levels folder.
GameRun playCourse(const std::string& file) {
    const std::string course = std::string(GUNLINE_TEST_FIXTURES) + "/bot/levels/" + file;
    return runGame(
        {"--level", "1", "--difficulty", "0", "--level-file", course, "--bot", "--frames", "3600"});
}

TEST(BotRun, CrossesGapsAndStepsToTheExitWithoutALoss) {
    GameRun run = playCourse("bot_course.tmx");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(run.has("level_complete"));
    EXPECT_FALSE(run.has("life_lost"));
}

// Two lungers in the faces of steel steps and a bed of thorns, as the level tool lays them out:
// the bot steps into each lunger's reach and straight back out, waits while it strikes the empty
// ground, and jumps the thorns.
TEST(BotRun, WaitsOutTheLungersAndJumpsTheThorns) {
    GameRun run = playCourse("bot_lungers.tmx");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(run.has("level_complete"));
    int lunges = 0;
    for (const auto& e : run.events("sound")) lunges += e["clip"] == "fx_trap_lunge";
    EXPECT_EQ(lunges, 2) << "each lunger struck once";
    EXPECT_FALSE(run.has("life_lost"));
}

// The bot's run, weapon key and all, as a recording: replayed, it gives the same trace.
class BotRecording : public ::testing::TestWithParam<int> {};

TEST_P(BotRecording, ReplaysToTheSameTrace) {
    std::string dir = tempDir("bot-record-" + std::to_string(GetParam()));
    std::string recording = dir + "/run.jsonl";
    const std::vector<std::string> common = {
        "--level", std::to_string(GetParam()), "--difficulty", "0", "--frames", "3600"};

    std::vector<std::string> botArgs = common;
    botArgs.insert(botArgs.end(), {"--bot", "--record", recording});
    GameRun bot = runGame(botArgs);
    ASSERT_EQ(bot.exitCode, 0) << bot.stderrText;
    ASSERT_TRUE(bot.has("enemy_died")) << "a run with fights in it";
    ASSERT_TRUE(bot.has("weapon")) << "a run that switches weapons";

    std::vector<std::string> replayArgs = common;
    replayArgs.insert(replayArgs.end(), {"--input", recording});
    GameRun replay = runGame(replayArgs);
    ASSERT_EQ(replay.exitCode, 0) << replay.stderrText;

    ASSERT_EQ(replay.trace.size(), bot.trace.size());
    for (size_t i = 0; i < bot.trace.size(); ++i)
        ASSERT_EQ(replay.trace[i], bot.trace[i]) << "trace line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(ZoneOne, BotRecording, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
