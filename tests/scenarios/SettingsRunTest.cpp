// The settings screen and the pause popup in the running game, worked by clicks and keys as a
// player works them: settings stored in one run and found again in the next (the volumes on
// the mixer, a rebound key moving the hero, a conflicting key refused), and each button of the
// pause popup.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Drives the running game with scripted JSON-lines input and judges it by its exit code, its trace
// events and, where a test asks for it with runGame's last argument, its final state. Each test
// joins lines from click, key and tap, writes them into its temporary directory and hands the path
// to runGame. That directory is also the save directory, so in the first test it alone carries the
// settings from one run to the next. The helpers paste names into the JSON unescaped, so a quote
// or backslash in one would break the line.
std::string writeFile(const std::string& dir, const std::string& name, const std::string& text) {
    std::string path = dir + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// std::to_string writes six decimals, so click(0.5, "A") gives {"t":0.500000,"click":"A"} and a
// newline.
std::string click(double t, const std::string& path) {
    return "{\"t\":" + std::to_string(t) + ",\"click\":\"" + path + "\"}\n";
}

std::string key(double t, const std::string& name, bool down) {
    return "{\"t\":" + std::to_string(t) + ",\"key\":\"" + name +
           "\",\"down\":" + (down ? "true" : "false") + "}\n";
}

// The release follows 0.05 s after the press: tap(1.9, "H") is down at 1.9 and up at 1.95. Start
// the next step no earlier than that, or the script's times run backwards.
std::string tap(double t, const std::string& name) {
    return key(t, name, true) + key(t + 0.05, name, false);
}

const std::string kPanel = "SettingsScreen/Screen/Panel/";

// The order of the copies matters: the fixture scenes go in second and overwrite any of the same
// name. Working on a copy leaves the source assets as they were.
std::string yardAssets() {
    std::string assets = tempDir("settings-assets");
    fs::copy(GUNLINE_SOURCE_ASSETS, assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(std::string(GUNLINE_TEST_FIXTURES) + "/hero/scenes", assets + "/scenes",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return assets;
}

}  // namespace

TEST(SettingsRun, SettingsAreStoredAndComeBackInTheNextRun) {
    std::string dir = tempDir("settings-store");
    // Each click on a key slot comes 0.3 s before the key meant for it. W is refused and leaves
    // its slot still waiting, which is why the script needs two Escapes at the end.
    std::string input = click(0.5, "MenuShop/MenuBar/SettingsBtn") +
                        // The slider's middle is 50 %.
                        click(1.0, kPanel + "Sound/Music") +
                        click(1.3, kPanel + "Play/Toggle2") +  // screen shake off
                        click(1.6, kPanel + "Controls/Slot1_0") + tap(1.9, "H") +
                        click(2.3, kPanel + "Controls/Slot1_1") + tap(2.6, "W") +
                        tap(3.0, "Escape") + tap(3.4, "Escape");
    GameRun first = runGame({"--scene", "MainScene", "--save-dir", dir, "--input",
                             writeFile(dir, "first.jsonl", input), "--seconds", "4"},
                            true);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;

    auto bound = first.events("key_bound");
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0]["control"], "right");
    EXPECT_EQ(bound[0]["key"], "H");
    auto refused = first.events("key_refused");
    ASSERT_EQ(refused.size(), 1u) << "W is jump's key";
    EXPECT_EQ(refused[0]["usedBy"], "jump");
    const json& prefs = first.state["prefs"];
    EXPECT_EQ(prefs["SettingMusicVolume"]["value"], 50);
    EXPECT_EQ(prefs["SettingScreenShake"]["value"], 0);
    // The slot buttons count from 0 and the stored names from 1: Slot1_0 is stored as right_1, so
    // the refused Slot1_1 would have been right_2.
    EXPECT_EQ(prefs["SettingKey_right_1"]["value"], "H");
    EXPECT_FALSE(prefs.contains("SettingKey_right_2")) << "the refused key stored nothing";
    // Starts false, and an object without an "active" value counts as open, so a missing screen
    // fails the test too.
    bool closed = false;
    for (const json& o : first.state["objects"])
        if (o.value("path", "") == "SettingsScreen/Screen") closed = !o.value("active", true);
    EXPECT_TRUE(closed) << "the first Escape cancelled the binding, the second closed the screen";

    // The next run: the mixer has the stored volumes from the start, and H runs right.
    std::string run = tap(0.05, "1") + key(0.1, "H", true) + key(0.6, "H", false) +
                      "{\"t\":1.0,\"press\":\"shoot\"}\n{\"t\":1.05,\"release\":\"shoot\"}\n";
    // The same save directory as the first run; nothing in this script touches the settings.
    GameRun second = runGame({"--assets", yardAssets(), "--scene", "Hero Yard", "--save-dir", dir,
                              "--input", writeFile(dir, "second.jsonl", run), "--seconds", "2"});
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    auto applied = second.events("settings_applied");
    ASSERT_EQ(applied.size(), 1u);
    // The stored 50 reaches the mixer as 0.5, while the effects volume, never changed, stays at
    // 1.0.
    EXPECT_DOUBLE_EQ(applied[0]["music"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(applied[0]["effects"].get<double>(), 1.0);
    auto shots = second.events("shot");
    ASSERT_EQ(shots.size(), 1u);
    // H is held from 0.1 to 0.6 and the shot comes at 1.0, after the run is over, so its x shows
    // the whole distance. The window is 5.15 to 5.65; 4.5 without the run's 0.9 falls outside it.
    EXPECT_NEAR(shots[0]["x"].get<double>(), 4.5 + 0.9, 0.25) << "half a second running right";
}

TEST(SettingsRun, TheResetPutsTheDefaultKeysBack) {
    std::string dir = tempDir("settings-reset");
    std::string input = click(0.5, "MenuShop/MenuBar/SettingsBtn") +
                        click(1.0, kPanel + "Controls/Slot2_0") + tap(1.3, "G") +
                        click(1.8, kPanel + "Controls/Reset");
    GameRun run = runGame({"--scene", "MainScene", "--save-dir", dir, "--input",
                           writeFile(dir, "input.jsonl", input), "--seconds", "2.5"},
                          true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Proves that G was bound before the reset; without it, the missing preference below would
    // show nothing.
    ASSERT_EQ(run.events("key_bound").size(), 1u);
    EXPECT_TRUE(run.has("keys_reset"));
    EXPECT_FALSE(run.state["prefs"].contains("SettingKey_jump_1"));
}

TEST(SettingsRun, ThePausePopupsButtons) {
    struct Case {
        const char* button;
        const char* expect;  ///< trace event the press leads to
    };
    const std::string popup = "Canvas/PausePopup/Window/";
    for (Case c : {Case{"ContinueButton", "resumed"}, Case{"SettingsButton", "popup_shown"},
                   Case{"RestartButton", "level_restart"}, Case{"HomeButton", "scene_loaded"}}) {
        std::string dir = tempDir("pause-popup");
        // One script serves all four buttons: pause at 8.0, the button at 8.5, Escape at 9.0. What
        // Escape does depends on where the button led.
        std::string input =
            click(8.0, "Canvas/PauseButton") + click(8.5, popup + c.button) + tap(9.0, "Escape");
        GameRun run = runGame({"--level", "1", "--difficulty", "0", "--save-dir", dir, "--input",
                               writeFile(dir, "input.jsonl", input), "--seconds", "16"});
        ASSERT_EQ(run.exitCode, 0) << c.button << "\n" << run.stderrText;
        std::vector<std::string> shown;
        for (const json& e : run.events("popup_shown")) shown.push_back(e["name"]);
        ASSERT_FALSE(shown.empty()) << c.button;
        EXPECT_EQ(shown[0], "PausePopup") << c.button;
        std::string b = c.button;
        if (b == "ContinueButton") {
            // Escape after a resume pauses again.
            EXPECT_EQ(std::count(shown.begin(), shown.end(), "PausePopup"), 2);
        } else if (b == "SettingsButton") {
            // The pause popup and then the settings; a third entry would mean that Escape had
            // brought up another popup.
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[1], "Screen");
            EXPECT_TRUE(run.events("scene_loaded").size() == 1)
                << "Escape closed the settings only";
        } else if (b == "RestartButton") {
            auto built = run.events("level_built");
            ASSERT_EQ(built.size(), 2u) << "the level is built again";
            EXPECT_EQ(built[1]["IDLevel"], built[0]["IDLevel"]);
        } else {
            auto loaded = run.events("scene_loaded");
            // Only the last scene matters, so other scenes may load on the way to the menu.
            ASSERT_GE(loaded.size(), 2u);
            EXPECT_EQ(loaded.back()["name"], "MainScene");
        }
    }
}
