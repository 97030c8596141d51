// The saved records as the game keeps them from one run to the next.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
namespace fs = std::filesystem;

// Two launches share one save directory, so the second meets the store the first one left behind.
// That order is the whole test: the starting values must be read before any play is laid over
// them.
TEST(SavedRecordsRun, AFreshStoreGetsItsStartingRecordsOnceAndKeepsPlayAfterwards) {
    std::string dir = tempDir("records-run");
    std::string save = dir + "/save";
    GameRun first = runGame({"--save-dir", save, "--frames", "2"}, true);
    // A run that failed leaves no state worth comparing, so the test stops here with the program's
    // own error text.
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    const auto& prefs = first.state["prefs"];
    for (const char* k : {"0", "1", "2"}) EXPECT_EQ(prefs[k]["value"], 1) << k;
    EXPECT_EQ(prefs["DataCoin"], (nlohmann::json{{"type", "int"}, {"value", 0}}));
    EXPECT_EQ(prefs["KeyMusic"]["value"], 1);
    EXPECT_EQ(
        prefs["CharcterID1"],
        (nlohmann::json{{"type", "string"}, {"value", "AQEAAAABAAAAAQAAAAEAAAABAAAAAQAAAA=="}}));
    EXPECT_EQ(prefs["CharacterDame6"]["value"], "AQoAAAAFAAAAKAAAAA8AAAAUAAAAEAAAAA==");
    EXPECT_EQ(first.state["DataGameGlobal"]["IsMusicOn"], true);
    EXPECT_EQ(first.state["DataGameGlobal"]["IDLevel"], 1);
    EXPECT_EQ(first.events("prefs_saved").size(), 2u);

    // Play from another run: coins and progress changed, sound off, still no purchase.
    std::ofstream(dir + "/played.json")
        << R"({"DataCoin": 340, "0": 6, "KeyMusic": 0, "DoFirstGame": 0})";
    // Here the store already holds records. Were the starting ones put in again, DataCoin would
    // fall from 340 to 0 and "0" from 6 to 1, or a further save event would appear.
    GameRun second =
        runGame({"--save-dir", save, "--prefs", dir + "/played.json", "--frames", "2"}, true);
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    EXPECT_EQ(second.state["prefs"]["DataCoin"]["value"], 340);
    EXPECT_EQ(second.state["prefs"]["0"]["value"], 6);
    EXPECT_EQ(second.state["prefs"]["KeyMusic"]["value"], 0);
    EXPECT_EQ(second.state["DataGameGlobal"]["CoinOfPlayer"], 340);
    // The game-wide flag follows the stored number: KeyMusic 1 gave true in the first run, 0 gives
    // false here.
    EXPECT_EQ(second.state["DataGameGlobal"]["IsMusicOn"], false);
    EXPECT_EQ(second.events("prefs_saved").size(), 1u) << "only the --prefs keys are written";
    fs::remove_all(dir);
}
