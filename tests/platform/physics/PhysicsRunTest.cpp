// The game's physics as a run shows it: the world is in the state dump, and a damaged
// collision matrix stops the start with one message naming the file and the entry.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
namespace fs = std::filesystem;

TEST(PhysicsRun, TheWorldRunsInTheGameAndADamagedMatrixStopsTheStart) {
    GameRun ok = runGame({"--frames", "5"}, true);
    ASSERT_EQ(ok.exitCode, 0) << ok.stderrText;
    ASSERT_TRUE(ok.state.contains("physics")) << ok.state.dump();
    EXPECT_EQ(ok.state["physics"]["touching"], 0);

    std::string assets = tempDir("physics-assets");
    fs::copy(GUNLINE_SOURCE_ASSETS, assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream(assets + "/physics.json") << R"({"collisions": {"Player": ["Ground", "Grund"]}})";
    GameRun bad = runGame({"--assets", assets, "--frames", "5"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.stderrText.find("physics.json"), std::string::npos) << bad.stderrText;
    EXPECT_NE(bad.stderrText.find("/collisions/Player/1: unknown layer \"Grund\""),
              std::string::npos)
        << bad.stderrText;
}
