// The way into a level as a player takes it: the title screen, the loading screen, the level
// select's continue and its popup's, the loading screen again, and the level the stored
// progress names.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

TEST(SceneFlowRun, TheTitleLeadsThroughTheMenuIntoTheStoredLevel) {
    std::string dir = tempDir("scene-flow");
    std::string input = dir + "/input.jsonl";
    std::ofstream(input)
        << R"({"t":1.0,"click":"Canvas/TouchToPlay"})"
           "\n"
        << R"({"t":4.0,"click":"LevelManager/Screen/ContinueButton"})"
           "\n"
        << R"({"t":4.5,"click":"LevelManager/Popups/CheckpointPopup/ContinueButton"})"
           "\n";
    std::string prefs = dir + "/prefs.json";
    std::ofstream(prefs) << R"({"0": 3})";  // Easy's progress: level 3
    GameRun run = runGame({"--input", input, "--prefs", prefs, "--seconds", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::vector<std::string> scenes;
    for (const json& e : run.events("scene_loaded")) scenes.push_back(e["name"]);
    EXPECT_EQ(scenes, (std::vector<std::string>{"HomeScene", "LoadingScene", "MainScene",
                                                "LoadingScene", "GamePlay"}));
    auto built = run.events("level_built");
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]["IDLevel"], 3);
    // The loading screen waits for its doors (1 s) before it opens the next scene.
    auto loaded = run.events("scene_loaded");
    EXPECT_NEAR(double(loaded[2]["t"]) - double(loaded[1]["t"]), 1.0, 0.05);
}

TEST(SceneFlowRun, ReturnSpaceOrThePadsAOnTheTitleOpenTheMenu) {
    for (std::string key : {"Return", "Space", "Pad A"}) {
        std::string input = tempDir("title-key") + "/input.jsonl";
        std::ofstream(input) << R"({"t":0.5,"key":")" << key << R"(","down":true})"
                             << "\n"
                             << R"({"t":0.6,"key":")" << key << R"(","down":false})"
                             << "\n";
        GameRun run = runGame({"--input", input, "--seconds", "1"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        auto loaded = run.events("scene_loaded");
        ASSERT_EQ(loaded.size(), 2u) << key;
        EXPECT_EQ(loaded[1]["name"], "LoadingScene") << key;
    }
}

}  // namespace
