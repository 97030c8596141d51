// The menu's own popups worked as a player works them, by clicks and keys: the rating prompt in
// the chosen language with its three stored answers (the rate answer opening the store page, or
// the connection notice when there is none), and the quit button with its confirmation.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

// Each call gets its own folder from tempDir, so a prefs file and an input file of one test never
// share one. The temporary stream is destroyed at the end of its statement, which flushes and
// closes the file before the game is started on it.
std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = tempDir("menu-popups") + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// One line of the input script, at `t` seconds. The path is pasted in unescaped, so it must hold
// no quotes or backslashes.
std::string click(double t, const std::string& path) {
    return "{\"t\":" + std::to_string(t) + ",\"click\":\"" + path + "\"}\n";
}

// A press and its release 0.05 s later, as two lines. The back key test relies on this gap when it
// counts sounds.
std::string tap(double t, const std::string& name) {
    return "{\"t\":" + std::to_string(t) + ",\"key\":\"" + name + "\",\"down\":true}\n" +
           "{\"t\":" + std::to_string(t + 0.05) + ",\"key\":\"" + name + "\",\"down\":false}\n";
}

// The x scale of the first object at `path`. A missing object gives -1, not 0, so a check that a
// popup has closed to scale 0 fails if the popup is absent from the state.
double scaleOf(const json& state, const std::string& path) {
    for (const json& o : state["objects"])
        if (o.value("path", "") == path) return o["scale"][0].get<double>();
    return -1;
}

// Names in trace order, with a repeat for each time a popup is shown again, so callers can check
// both order and count.
std::vector<std::string> shownPopups(const GameRun& run) {
    std::vector<std::string> out;
    for (const json& e : run.events("popup_shown")) out.push_back(e["name"]);
    return out;
}

}  // namespace

TEST(MenuPopupsRun, TheRatingPromptsAnswersAreStored) {
    struct Case {
        const char* button;
        int rated, dislike, noThanks, doneRating;
    };
    // All four stored values are checked for every answer, so one that also set another's flag
    // would fail. Dislike, for example, must leave Rated 0, Dislike 1, NoThanks 0 and IsDoneRating
    // -3.
    for (Case c : {Case{"RateMe", 1, 0, 0, 1}, Case{"Dislike", 0, 1, 0, -3},
                   Case{"NoThanks", 0, 0, 1, -1}}) {
        // The prompt is opened at 0.5 s and answered at 1.5 s; the run's end at 3 s leaves 1.5 s
        // for it to shrink to scale 0.
        std::string input = click(0.5, "MenuShop/MenuBar/RateBtn") +
                            click(1.5, std::string("MenuShop/RatePopup/Panel/") + c.button);
        GameRun run = runGame({"--scene", "MainScene", "--prefs",
                               writeFile("prefs.json", R"({"SettingLanguage": "pt"})"), "--input",
                               writeFile("input.jsonl", input), "--seconds", "3"},
                              true);
        ASSERT_EQ(run.exitCode, 0) << c.button << "\n" << run.stderrText;
        auto shown = run.events("popup_shown");
        ASSERT_FALSE(shown.empty()) << c.button;
        EXPECT_EQ(shown[0]["name"], "RatePopup");
        EXPECT_EQ(shown[0]["language"], "pt") << "the language chosen in the settings";
        const json& prefs = run.state["prefs"];
        EXPECT_EQ(prefs["Rated"]["value"], c.rated) << c.button;
        EXPECT_EQ(prefs["Dislike"]["value"], c.dislike) << c.button;
        EXPECT_EQ(prefs["NoThanks"]["value"], c.noThanks) << c.button;
        EXPECT_EQ(prefs["IsDoneRating"]["value"], c.doneRating) << c.button;
        EXPECT_EQ(scaleOf(run.state, "MenuShop/RatePopup"), 0) << "the answer closes the prompt";
    }
}

TEST(MenuPopupsRun, RatingWithoutAStorePageShowsTheConnectionNotice) {
    // Each click needs the popup opened by the one before it, hence the one-second gaps, with
    // another second after OK for the notice to close.
    std::string input = click(0.5, "MenuShop/MenuBar/RateBtn") +
                        click(1.5, "MenuShop/RatePopup/Panel/RateMe") +
                        click(2.5, "AdmobVideo/NotiConnection/Panel/Ok");
    GameRun run = runGame(
        {"--scene", "MainScene", "--input", writeFile("input.jsonl", input), "--seconds", "3.5"},
        true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<std::string> shown = shownPopups(run);
    // Exactly the rating prompt and then the notice; the size must hold before shown[1] is read.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "NotiConnection");
    EXPECT_FALSE(run.has("url_opened")) << "no store page is set";
    EXPECT_EQ(scaleOf(run.state, "AdmobVideo/NotiConnection"), 0) << "OK closes the notice";
}

TEST(MenuPopupsRun, QuitAsksFirstThenEndsTheGame) {
    // Stay, then the back key, each keep the game; the confirmed quit ends it.
    std::string input =
        click(0.5, "MenuShop/MenuBar/QuitBtn") + click(1.2, "CoinOffer/QuitPopup/Panel/Stay") +
        click(2.0, "MenuShop/MenuBar/QuitBtn") + tap(2.7, "Escape") +
        click(3.4, "MenuShop/MenuBar/QuitBtn") + click(4.1, "CoinOffer/QuitPopup/Panel/Quit");
    // The 30 s limit lies far past the last click at 4.1 s, so a game that ignored the confirmed
    // quit would run on and trace no quit by 4.5 s.
    GameRun run = runGame(
        {"--scene", "MainScene", "--input", writeFile("input.jsonl", input), "--seconds", "30"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<std::string> shown = shownPopups(run);
    // One for each click on the quit button, at 0.5, 2.0 and 3.4 s.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "QuitPopup"), 3);
    auto quit = run.events("quit");
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_LT(quit[0]["t"].get<double>(), 4.5) << "the game ended at the quit, not at --seconds";
}

TEST(MenuPopupsRun, TheBackKeyGoesBackOnEachScreenAndAsksToQuitOnTheLevelSelect) {
    // Escape on the level select, on the quit confirmation, on the heroes screen, on the shop
    // and on a level's popup: each press does one thing, with one button tap.
    const double escapes[] = {0.5, 1.2, 2.7, 4.1, 5.5};
    // Presses alternate between opening and closing: Escape opens the quit popup at 0.5 s and
    // closes it at 1.2 s, key 1 opens the heroes and 2.7 s closes them, key 2 opens the shop and
    // 4.1 s closes it, and the level's popup opened at 4.8 s is closed at 5.5 s.
    std::string input = tap(escapes[0], "Escape") + tap(escapes[1], "Escape") + tap(2.0, "1") +
                        tap(escapes[2], "Escape") + tap(3.4, "2") + tap(escapes[3], "Escape") +
                        click(4.8, "LevelManager/Screen/Zones/Zone1/Panel/Level01/Open") +
                        tap(escapes[4], "Escape");
    GameRun run = runGame(
        {"--scene", "MainScene", "--input", writeFile("input.jsonl", input), "--seconds", "6.5"},
        true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(shownPopups(run),
              (std::vector<std::string>{"QuitPopup", "HeroPopup", "ShopPopup", "CheckpointPopup"}))
        << "only the level select's own back key asks to quit";
    for (double t : escapes) {
        int taps = 0;
        // Each matching sound adds 1. The 0.04 s window is shorter than the 0.05 s that tap holds
        // a key, so a sound made on the release would not be counted with the press.
        for (const json& s : run.events("sound"))
            taps += s["clip"] == "fx_button_tap" && std::abs(s["t"].get<double>() - t) < 0.04;
        EXPECT_EQ(taps, 1) << "the Escape at " << t << " s";
    }
    for (const char* path : {"CoinOffer/QuitPopup", "MenuShop/HeroPopup", "MenuShop/ShopPopup",
                             "LevelManager/Popups/CheckpointPopup"})
        EXPECT_EQ(scaleOf(run.state, path), 0) << path << " was closed by its back key";
    EXPECT_FALSE(run.has("quit"));
}
