// The store as the game uses it: --save-dir, --prefs, the --state dump, and a start on a damaged
// store.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
namespace fs = std::filesystem;

// Starts the whole game through runGame on a temporary save folder and judges the store from
// outside, by exit code, error output, trace events and the state dump. Each test makes its own
// folder, puts the input files there before the run and removes the folder at the end. The runs
// whose state is read pass true as runGame's second argument.
TEST(PrefsRun, PrefsFileKeysReachTheStoreAndTheStateDump) {
    std::string dir = tempDir("prefs-run");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game reads it.
    std::ofstream(dir + "/keys.json") << R"({"DataCoin": 5000, "Ratio": 0.5, "Name": "Ann"})";
    GameRun run = runGame(
        {"--save-dir", dir + "/save", "--prefs", dir + "/keys.json", "--frames", "2"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(fs::exists(dir + "/save/prefs.sqlite"));
    const auto& prefs = run.state["prefs"];
    // The whole object is compared, so a wrong type fails even when the value is right. 0.5 below
    // is exact in binary, so it compares equal as float or double.
    EXPECT_EQ(prefs["DataCoin"], (nlohmann::json{{"type", "int"}, {"value", 5000}}));
    EXPECT_EQ(prefs["Ratio"], (nlohmann::json{{"type", "float"}, {"value", 0.5}}));
    EXPECT_EQ(prefs["Name"], (nlohmann::json{{"type", "string"}, {"value", "Ann"}}));
    ASSERT_TRUE(run.has("prefs_saved"));
    auto keys = run.events("prefs_saved").front()["keys"];
    EXPECT_NE(std::find(keys.begin(), keys.end(), "DataCoin"), keys.end());

    // The next run finds them in the same folder without the file.
    GameRun again = runGame({"--save-dir", dir + "/save", "--frames", "1"}, true);
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    EXPECT_EQ(again.state["prefs"]["Name"]["value"], "Ann");
    fs::remove_all(dir);
}

TEST(PrefsRun, ABadPrefsFileStopsTheStartNamingFileAndKey) {
    std::string dir = tempDir("prefs-bad");
    // An array matches none of the types a preference can have.
    std::ofstream(dir + "/keys.json") << R"({"DataCoin": [1]})";
    GameRun run =
        runGame({"--save-dir", dir + "/save", "--prefs", dir + "/keys.json", "--frames", "1"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.stderrText.find("keys.json"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("\"DataCoin\""), std::string::npos) << run.stderrText;
    fs::remove_all(dir);
}

TEST(PrefsRun, TheGameStartsOnADamagedStoreAndKeepsTheOldFile) {
    std::string dir = tempDir("prefs-damaged");
    // Opening an ofstream does not create folders, so the save folder has to exist first.
    fs::create_directories(dir + "/save");
    std::ofstream(dir + "/save/prefs.sqlite")
        << "not a database at all, just some words and more words";
    GameRun run = runGame({"--save-dir", dir + "/save", "--frames", "2"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto& store = run.state["prefsStore"];
    EXPECT_TRUE(store["wasReset"].get<bool>());
    std::string aside = store["setAside"];
    EXPECT_TRUE(fs::exists(aside));
    // The path must exist and also carry the set-aside name, which tells it from the store's own
    // file.
    EXPECT_NE(aside.find("prefs.corrupt-"), std::string::npos);
    // One error line naming both files.
    EXPECT_NE(run.stderrText.find(dir + "/save/prefs.sqlite"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find(aside), std::string::npos) << run.stderrText;
    fs::remove_all(dir);
}
