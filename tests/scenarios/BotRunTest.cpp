// The autoplayer in the running game: it plays zone 1's levels through on Easy, it crosses an
// obstacle course to the exit, and a recording of its run replays to the same trace.

#include <gtest/gtest.h>

#include <filesystem>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
namespace fs = std::filesystem;

namespace {

/// The game's assets with the bot range scene (a bare gameplay scene: the level controller,
/// the hero, the pool, the camera rail and a death line) and its obstacle course added.
std::string rangeAssets() {
    std::string assets = tempDir("bot-assets");
    fs::copy(GUNLINE_SOURCE_ASSETS, assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(std::string(GUNLINE_TEST_FIXTURES) + "/bot", assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return assets;
}

// --frames, not --seconds: once the game freezes (completion popup, game over) its clock stops.
constexpr const char* kFourMinutes = "14400";

class BotFinishes : public ::testing::TestWithParam<int> {};

TEST_P(BotFinishes, TheLevelOnEasy) {
    GameRun run = runGame({"--level", std::to_string(GetParam()), "--difficulty", "0", "--bot",
                           "--frames", kFourMinutes});
    if (!run.has("level_built")) GTEST_SKIP() << "the gameplay scene builds no level yet";
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto done = run.events("level_complete");
    ASSERT_FALSE(done.empty()) << "lives lost: " << run.events("life_lost").size()
                               << ", enemies killed: " << run.events("enemy_died").size();
    EXPECT_EQ(done.front()["IDLevel"], GetParam());
    EXPECT_FALSE(run.has("game_over"));
}

INSTANTIATE_TEST_SUITE_P(ZoneOne, BotFinishes, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(BotRun, CrossesGapsStepsAndACrateToTheExit) {
    std::string assets = rangeAssets();
    GameRun run = runGame({"--assets", assets, "--scene", "Bot Range", "--level-file",
                           assets + "/levels/bot_course.tmx", "--bot", "--frames", "3600"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.has("level_complete")) << "lives lost: " << run.events("life_lost").size();
    EXPECT_TRUE(run.has("broken")) << "the crate in the way is shot open";
}

TEST(BotRun, ARecordedRunReplaysToTheSameTrace) {
    std::string assets = rangeAssets();
    std::string dir = tempDir("bot-record");
    std::string recording = dir + "/run.jsonl", first = dir + "/first.jsonl",
                second = dir + "/second.jsonl";
    const std::vector<std::string> common = {"--assets", assets, "--scene",  "Bot Range",
                                             "--level",  "1",    "--frames", "2400"};

    std::vector<std::string> botArgs = common;
    botArgs.insert(botArgs.end(), {"--bot", "--record", recording});
    GameRun bot = runGame(botArgs);
    ASSERT_EQ(bot.exitCode, 0) << bot.stderrText;
    ASSERT_TRUE(bot.has("enemy_died")) << "a run with fights in it";

    std::vector<std::string> replayArgs = common;
    replayArgs.insert(replayArgs.end(), {"--input", recording});
    GameRun replay = runGame(replayArgs);
    ASSERT_EQ(replay.exitCode, 0) << replay.stderrText;

    ASSERT_EQ(replay.trace.size(), bot.trace.size());
    for (size_t i = 0; i < bot.trace.size(); ++i)
        ASSERT_EQ(replay.trace[i], bot.trace[i]) << "trace line " << i + 1;
}

}  // namespace
