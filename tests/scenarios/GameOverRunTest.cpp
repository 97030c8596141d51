// The end of a run as the player meets it: the game-over popup with its picture, balance and
// score, buying a life or watching the video, the rating answers, and the HUD's coin counter.

#include <gtest/gtest.h>

#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

// On the pit map, holding right from 7 s, the hero falls five times: game over at 27.75 s of
// game time and the popup at frame 1952 (the slow motion waits in real time).
constexpr int kPopupFrame = 1952;

// The fixture root is a path compiled in through GUNLINE_TEST_FIXTURES, so the tests don't depend
// on the directory they are started from. The name is appended as it is, with no check that the
// file exists.
std::string fixture(const std::string& name) {
    return std::string(GUNLINE_TEST_FIXTURES) + "/scenarios/" + name;
}

// Each entry becomes one line ended by a newline, as the input script needs. The stream closes
// when the function returns, so the whole text is on disk before a game started with this path
// reads it.
std::string writeFile(const std::string& label, const std::vector<std::string>& lines) {
    std::string path = tempDir(label) + "/file";
    std::ofstream file(path);
    for (const std::string& line : lines) file << line << "\n";
    return path;
}

// Returns a pointer into `state`, so the GameRun that owns the state must outlive it. An object
// with the right path but without the wanted component doesn't end the search; a later object with
// the same path can still match.
const json* fieldsOf(const json& state, const std::string& path, const std::string& type) {
    for (const json& o : state["objects"])
        if (o.value("path", "") == path)
            for (const json& c : o["components"])
                if (c.value("type", "") == type) return &c["fields"];
    return nullptr;
}

// A missing object gives a marker text holding its path instead of a null dereference, so a failed
// comparison prints which object was not found.
std::string textAt(const json& state, const std::string& path) {
    const json* f = fieldsOf(state, path, "Text");
    return f ? (*f)["text"].get<std::string>() : "<no text at " + path + ">";
}

/// The run to game over with 1000 coins, clicking `click` (if any) at 34 s, for `frames`.
GameRun toGameOver(const std::string& saveDir, const std::string& click, int frames) {
    // The key is pressed and never released, so the hero runs on into the pit again after every
    // revive until the lives are gone.
    std::vector<std::string> input = {R"({"t":7.0,"press":"right"})"};
    // The raw string is split around the path to build one JSON line, such as
    // {"t":34.0,"click":"Canvas/GameOver/BuyLifeButton"}. At 60 frames a second the click falls on
    // frame 2040, 88 frames after the popup at 1952.
    if (!click.empty()) input.push_back(R"({"t":34.0,"click":")" + click + R"("})");
    // The save directory comes from the caller, so that a test can start a second run on the same
    // store. The tests that read `run.state` pass true as the last argument of runGame.
    return runGame({"--level", "5", "--level-file", fixture("pit.tmx"), "--difficulty", "0",
                    "--prefs", writeFile("prefs", {R"({"DataCoin": 1000})"}), "--save-dir", saveDir,
                    "--input", writeFile("input", input), "--frames", std::to_string(frames)},
                   true);
}

// The frame must match exactly: a cue played one frame late counts as missing. Callers turn the
// script's seconds into frames, so a click at 34 s is looked for at 34 * 60 = 2040.
bool tapAt(const GameRun& run, int frame) {
    for (const json& s : run.events("sound"))
        if (s["clip"] == "fx_button_tap" && s["frame"] == frame) return true;
    return false;
}

TEST(GameOverRun, ThePopupShowsThePictureOfTheLevelTheBalanceAndTheScore) {
    // Frames count from 0, so a limit of 1957 ends the run on frame 1956, four frames after the
    // popup appears.
    GameRun run = toGameOver(tempDir("save"), "", kPopupFrame + 5);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.has("game_over"));
    EXPECT_EQ(textAt(run.state, "Canvas/GameOver/Coins"), "1000");
    EXPECT_EQ(textAt(run.state, "Canvas/GameOver/ScoreGameOver"), "0") << "no coins picked";
    const json* preview = fieldsOf(run.state, "Canvas/GameOver/Preview", "Image");
    // This has to stop the test, because the next line dereferences the pointer.
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ((*preview)["sprite"], "ScreenCapture");
}

TEST(GameOverRun, ALifeBoughtShowsOnTheCounterAndStaysBoughtAfterARestart) {
    // Kept in a variable because the second run below must open the same store.
    std::string save = tempDir("save");
    // The limit is 2070 frames, which leaves half a second after the click on frame 2040 for the
    // purchase to reach the texts and the store.
    GameRun run = toGameOver(save, "Canvas/GameOver/BuyLifeButton", 34 * 60 + 30);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(tapAt(run, 34 * 60)) << "the buy button's click cue";
    // A life costs 200 here: 1000 from the prefs less 200 is 800. The same number must then show
    // in the level's counter, the popup and the prefs, so a display that isn't refreshed after the
    // purchase fails.
    EXPECT_EQ(run.state["DataGameGlobal"]["CoinOfPlayer"], 800);
    EXPECT_EQ(textAt(run.state, "Canvas/CoinBar/Score"), "800") << "the level's coin counter";
    EXPECT_EQ(textAt(run.state, "Canvas/GameOver/Coins"), "800");
    EXPECT_EQ(run.state["prefs"]["DataCoin"]["value"], 800) << "stored at once";
    // Quit and start again: the coins spent stay spent.
    GameRun again = runGame({"--level", "1", "--save-dir", save, "--frames", "5"}, true);
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    // The second run is given no prefs file, so the 800 comes from the save directory. A balance
    // of 1000 would mean that the purchase was lost on quitting.
    EXPECT_EQ(again.state["DataGameGlobal"]["CoinOfPlayer"], 800);
}

TEST(GameOverRun, WatchingTheVideoRevivesTheHeroWithoutCharge) {
    GameRun run = toGameOver(tempDir("save"), "Canvas/GameOver/WatchVideoButton", 34 * 60 + 120);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(tapAt(run, 34 * 60));
    auto revives = run.events("revive");
    // back() on an empty vector is undefined, so the test must stop here if there was no revive.
    ASSERT_FALSE(revives.empty());
    // The last revive is the one compared, since the falls before game over can bring revives of
    // their own.
    EXPECT_EQ(revives.back()["frame"], 34 * 60) << "at once";
    EXPECT_EQ(run.state["DataGameGlobal"]["CoinOfPlayer"], 1000);
    // Game time runs at normal speed again, neither stopped nor left in slow motion.
    EXPECT_EQ(run.state["timeScale"], 1);
}

TEST(GameOverRun, EachRatingAnswerAndTheCoinNoticesYesPlayTheClickCue) {
    // Level 5 won on the exit map: the rating prompt comes with the completion popup.
    for (std::string button :
         {"Canvas/RatePopup/Window/DislikeButton", "Canvas/RatePopup/Window/NoThanksButton",
          "Canvas/RatePopup/Window/RateButton"}) {
        // Adds the button's path to a failure message, as the same checks run for all three
        // answers.
        SCOPED_TRACE(button);
        GameRun run = runGame({"--level", "5", "--level-file", fixture("exit.tmx"), "--difficulty",
                               "0", "--input",
                               writeFile("input", {R"({"t":7.0,"press":"right"})",
                                                   R"({"t":13.0,"click":")" + button + R"("})"}),
                               "--frames", "800"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_TRUE(tapAt(run, 13 * 60));
    }
    // Two clicks in a chain: the buy button at 34 s brings up the notice, and its yes button can
    // be clicked only once that is open, at 35 s. No prefs are passed, so the 1000 coins of the
    // other runs are not there. The 2130 frames end half a second after the second click.
    GameRun poor = runGame(
        {"--level", "5", "--level-file", fixture("pit.tmx"), "--difficulty", "0", "--input",
         writeFile("input", {R"({"t":7.0,"press":"right"})",
                             R"({"t":34.0,"click":"Canvas/GameOver/BuyLifeButton"})",
                             R"({"t":35.0,"click":"Canvas/AddNotiPopup/Window/YesButton"})"}),
         "--frames", "2130"});
    ASSERT_EQ(poor.exitCode, 0) << poor.stderrText;
    EXPECT_TRUE(tapAt(poor, 34 * 60)) << "too few coins: the notice, with the cue";
    EXPECT_TRUE(tapAt(poor, 35 * 60)) << "the notice's yes";
}

TEST(GameOverRun, TheHudsCoinCounterShowsTheBalanceAtTheClear) {
    GameRun run = runGame({"--level", "1", "--difficulty", "0", "--bot", "--frames", "6000"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.has("level_complete"));
    int balance = run.state["DataGameGlobal"]["CoinOfPlayer"];
    // Without this, a counter stuck at "0" would agree with a balance of 0 and the comparison
    // below would prove nothing.
    EXPECT_GT(balance, 0);
    EXPECT_EQ(textAt(run.state, "Canvas/CoinBar/Score"), std::to_string(balance));
}

}  // namespace
