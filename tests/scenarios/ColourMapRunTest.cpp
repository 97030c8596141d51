// Levels drawn as colour images in the running game: the outpost played to its exit by the
// bot, the enemy test map opened from the menu's debug room with an enemy chosen, and the
// asset check and --level-file on damaged or empty folders of images.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/ImageData.h"
#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

// Runs the real game binary as a separate process and judges it from outside, by its exit code,
// trace events, final state and printed text. Good images must give a built level that can be
// played or clicked through. For the bad ones, a small asset tree is written to a temporary
// folder, and the same broken level goes through the full check, the check of that folder alone,
// and play. Later runs in that test depend on the files made at its start.
const std::string kOutpost = std::string(GUNLINE_SOURCE_ASSETS) + "/levels/colour/outpost";

// Returns a pointer into the given state, so the state must outlive it, or null when no object has
// that path. Objects without a path are passed over rather than raising an error.
const json* objectAt(const json& state, const std::string& path) {
    for (const json& o : state["objects"])
        if (o.value("path", "") == path) return &o;
    return nullptr;
}

TEST(ColourMapRun, TheOutpostIsPlayedToItsExitByTheBot) {
    GameRun run = runGame({"--level", "1", "--level-file", kOutpost, "--difficulty", "0", "--bot",
                           "--frames", "7200"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto built = run.events("level_built");
    // Guards built[0] below, and shows that the level was built once only.
    ASSERT_EQ(built.size(), 1u) << run.stderrText;
    EXPECT_EQ(built[0]["enemies"].get<int>(), 11) << "every enemy the enemy image places";
    EXPECT_TRUE(run.has("checkpoint")) << "its revive points are live";
    EXPECT_GE(run.events("enemy_died").size(), 8u);
    ASSERT_TRUE(run.has("level_complete")) << "the bot reaches the exit";
    EXPECT_FALSE(run.has("game_over"));
    // The run must also be quiet: a single "warning" in the error output fails it, even when the
    // bot wins.
    EXPECT_EQ(run.stderrText.find("warning"), std::string::npos) << run.stderrText;
}

TEST(ColourMapRun, TheDebugRoomOpensTheEnemyTestMapAndTheChosenEnemyStandsOnIt) {
    const std::string dir = tempDir("enemy-test-map");
    const std::string input = dir + "/input.jsonl";
    // Clicks are timed in game seconds. The 8 s between the last two leave time for the test map
    // to open before its selector is clicked.
    std::ofstream(input) << R"({"t":1.0,"click":"MenuShop/MenuBar/DebugBtn"})"
                            "\n"
                         << R"({"t":2.0,"click":"MenuShop/DebugRoom/Panel/TestEnemy"})"
                            "\n"
                         << R"({"t":10.0,"click":"Canvas/EnemySelector#2"})"
                            "\n";
    // 780 frames are 13 s at 60 a second, so the chosen enemy has about 3 s after the last click
    // to come to rest before the state is taken.
    GameRun run =
        runGame({"--scene", "MainScene", "--input", input, "--frames", "780"}, /*withState=*/true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.has("level_built")) << run.stderrText;

    auto chosen = run.events("test_enemy");
    ASSERT_EQ(chosen.size(), 1u) << run.stderrText;
    EXPECT_EQ(chosen[0]["name"], "Ground02") << "the second enemy kind of the colour table";

    // The chosen enemy alone is out, standing on the test map's ground (its top is at y 2.5).
    int shown = 0;
    for (const json& o : run.state["objects"]) {
        // Enemies that exist but are inactive do not count as being out.
        if (o.value("tag", "") != "Enemy" || !o.value("active", false)) continue;
        ++shown;
        EXPECT_EQ(o["name"], "Ground02") << o.dump();
        // The wide margin, y 1 to 4, allows for an enemy's position not being at its feet.
        EXPECT_NEAR(o["position"][1].get<double>(), 2.5, 1.5) << o.dump();
    }
    // Without this count, a map with no enemy at all would pass, as the loop would check nothing.
    EXPECT_EQ(shown, 1);
    const json* selector = objectAt(run.state, "Canvas/EnemySelector");
    ASSERT_TRUE(selector);
    EXPECT_TRUE(selector->value("active", false)) << "the selector is out on the enemy test map";
}

TEST(ColourMapRun, DamagedImagesAreNamedByTheAssetCheckAndAnEmptyFolderIsRefused) {
    namespace fs = std::filesystem;
    const fs::path root = tempDir("colour-check");
    fs::copy(GUNLINE_SOURCE_ASSETS "/scenes", root / "scenes");
    // Left empty, so the prefab name "Nobody" in the colour table below has no template to match.
    fs::create_directories(root / "templates");
    fs::create_directories(root / "Maps");
    fs::create_directories(root / "levels/colour/bad");
    std::ofstream(root / "Maps/ColourTable.json")
        << R"({"colours": [{"color": "#4a9638", "prefab": []}, {"color": "#ff0000", "prefab": ["Nobody"]}]})";
    using gunline::ImageData;
    using gunline::Rgba8;
    // Pixels are stored row by row, so index 5 in a width of 4 is x 1, y 1. Pixel 0 is (74, 150,
    // 56), the table's #4a9638, and so is a known colour.
    std::vector<Rgba8> platform(4 * 2);
    platform[0] = {74, 150, 56, 255};
    platform[5] = {1, 2, 3, 255};  // (1, 1): no row has it
    ImageData(4, 2, platform).save((root / "levels/colour/bad/platform.png").string());
    // One column wider than platform.png, for the size mismatch. No decor.png is written, which
    // gives the missing-image problem.
    ImageData(5, 2, std::vector<Rgba8>(10)).save((root / "levels/colour/bad/enemy.png").string());

    const std::string log = root.string() + "/check.txt";
    // Both output streams go to the log, so a problem is found whichever one it is printed on.
    // std::system returns only after the check has ended, so the log is complete when read.
    int rc = std::system((std::string(GUNLINE_BINARY) + " --check-assets --assets " +
                          root.string() + " >" + log + " 2>&1")
                             .c_str());
    std::ifstream in(log);
    std::string out(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(rc, 0) << out;
    // Each message is searched for on its own, so their order and other lines between them do not
    // matter.
    for (const char* problem :
         {"ColourTable.json: at /colours/1: no template \"Nobody\"",
          "bad/platform.png: pixel (1, 1) is #010203ff, a colour the colour table does not have",
          "bad/enemy.png: 5 × 2 pixels, not the size of the level's other images (4 × 2)",
          "bad/decor.png: missing", "boss_test.png: the test map's image is missing"})
        EXPECT_NE(out.find(problem), std::string::npos) << problem << "\n" << out;

    // Checked alone, the folder's own problems are all there is.
    rc = std::system((std::string(GUNLINE_BINARY) + " --check-assets --assets " + root.string() +
                      " --level-file " + (root / "levels/colour/bad").string() + " >" + log +
                      " 2>&1")
                         .c_str());
    // The second check overwrote the log, so it is opened afresh; the first stream has already
    // been read to its end.
    std::ifstream again(log);
    out.assign(std::istreambuf_iterator<char>(again), {});
    EXPECT_NE(rc, 0) << out;
    EXPECT_NE(out.find("bad/platform.png: pixel (1, 1)"), std::string::npos) << out;
    // The missing test map belongs to the whole asset tree, so it must not show up when one folder
    // is checked.
    EXPECT_EQ(out.find("boss_test.png"), std::string::npos) << out;

    // Played, the same folder is refused with both sizes named, and the run ends.
    GameRun refused = runGame(
        {"--level", "1", "--level-file", (root / "levels/colour/bad").string(), "--frames", "60"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.stderrText.find("platform.png is 4 × 2 pixels but enemy.png is 5 × 2"),
              std::string::npos)
        << refused.stderrText;
    // The refusal has to come before anything is built, not after a partial level.
    EXPECT_FALSE(refused.has("level_built"));

    fs::create_directories(root / "empty");
    // No frame limit is given here: the run is expected to end by itself because the folder is
    // refused.
    GameRun run = runGame({"--level", "1", "--level-file", (root / "empty").string()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.stderrText.find("empty: a folder of colour images holds platform.png"),
              std::string::npos)
        << run.stderrText;
}

}  // namespace
