// The program itself, headless: start-up, frame limits, trace and state files, the command line.

#include <gtest/gtest.h>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;

TEST(HeadlessRun, StartsAtTheTitleAndStopsAfterItsFrames) {
    GameRun run = runGame({"--frames", "600"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto loaded = run.events("scene_loaded");
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front()["name"], "HomeScene");
    EXPECT_EQ(loaded.front()["index"], 0);
    // Frames are numbered from 0 while the time counts finished frames: 600 frames end on number
    // 599 with 600 / 60 = 10 s on the clock.
    EXPECT_EQ(run.state["frame"], 599);
    EXPECT_NEAR(run.state["time"].get<double>(), 10.0, 1e-6);
    EXPECT_TRUE(run.state["objects"].is_array());
}

TEST(HeadlessRun, SecondsCountGameTime) {
    GameRun run = runGame({"--seconds", "2.5"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // 2.5 s at 60 frames a second are 150 frames, numbered 0 to 149.
    EXPECT_EQ(run.state["frame"], 149);
}

TEST(HeadlessRun, BadCommandLinesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // The cases cover a missing value, a value that isn't a number, a level just past the top of
    // the range, an unknown option, and a well-formed command line whose scene doesn't exist. Each
    // expected text names what was wrong, so a failure for some other reason doesn't pass.
    for (const Case& c : std::vector<Case>{{{"--frames"}, "needs a value"},
                                           {{"--frames", "ten"}, "bad value for --frames"},
                                           {{"--level", "46"}, "1 to 45"},
                                           {{"--warp"}, "unknown option --warp"},
                                           {{"--scene", "Nowhere", "--frames", "1"}, "Nowhere"}}) {
        GameRun run = runGame(c.args);
        EXPECT_NE(run.exitCode, 0) << c.says;
        EXPECT_NE(run.stderrText.find(c.says), std::string::npos) << run.stderrText;
    }
}
