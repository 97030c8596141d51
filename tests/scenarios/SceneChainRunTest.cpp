// The chain of scenes as a player meets it: the title's loads and bar, the loading screen, the
// opening cut scene before the first level (once per run of the app), and the music of each
// scene and zone.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

// The stream closes on return, so the script is complete before the game reads it. Writing the
// same name in the same folder again replaces the earlier script, which is fine once runGame has
// returned.
std::string writeInput(const std::string& dir, const std::string& name,
                       const std::vector<std::string>& lines) {
    std::string path = dir + "/" + name;
    std::ofstream out(path);
    for (const std::string& l : lines) out << l << "\n";
    return path;
}

// Every load in order, repeats included, so a scene visited twice appears twice.
std::vector<std::string> sceneNames(const GameRun& run) {
    std::vector<std::string> out;
    for (const json& e : run.events("scene_loaded")) out.push_back(e["name"]);
    return out;
}

// `nth` counts from 0 and drops only on a matching name, because && skips the decrement otherwise.
// With nth 1, the first match lowers it to 0 and the second is returned. Too few matches give -1.
double timeOf(const GameRun& run, const std::string& ev, const std::string& name, int nth = 0) {
    for (const json& e : run.events(ev))
        if (e.value("name", "") == name && nth-- == 0) return e["t"];
    return -1;
}

/// The live object at a scene path ("Canvas/Progress") in the state, or null.
const json* findObject(const json& state, const std::string& path) {
    for (const json& o : state["objects"])
        if (o.value("path", "") == path) return &o;
    return nullptr;
}

// Takes null so that it can wrap findObject directly: a missing object and a missing component
// both come back as null, and one check covers both. The pointer leads into the run's state and is
// good only while that run lives.
const json* component(const json* object, const std::string& type) {
    if (!object || !object->contains("components")) return nullptr;
    for (const json& c : object->at("components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// The clicks of this script build on each other: this one leaves the title, and the two of
// kContinue, at 3.6 and 4.0 s, need the menu to be up by then. kContinue is one string holding two
// lines, so it counts as a single entry for writeInput.
const std::string kTap = R"({"t":1.0,"click":"Canvas/TouchToPlay"})";
// The level select's continue opens the level's popup, whose continue plays it.
const std::string kContinue =
    R"({"t":3.6,"click":"LevelManager/Screen/ContinueButton"})"
    "\n"
    R"({"t":4.0,"click":"LevelManager/Popups/CheckpointPopup/ContinueButton"})";

TEST(SceneChain, TheTitleBarOnlyFillsAndThePromptWaitsForIt) {
    // The title's frames one by one, each run stopped there and its state read.
    std::vector<float> bar;
    int promptFrame = -1;
    // Every sample is a new game stopped two frames later than the last, up to 30 games. Comparing
    // them as one growing bar relies on each run loading at the same pace.
    for (int frame = 2; frame <= 60 && promptFrame < 0; frame += 2) {
        GameRun run = runGame({"--frames", std::to_string(frame)}, true);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const json* slider = component(findObject(run.state, "Canvas/Progress"), "Slider");
        const json* prompt = findObject(run.state, "Canvas/TouchToPlay");
        ASSERT_NE(prompt, nullptr);
        ASSERT_NE(slider, nullptr) << "frame " << frame;
        // Taken before the prompt is looked at, so the last sample is the bar's value on the very
        // frame where the prompt was first seen.
        bar.push_back(slider->at("fields").at("value").get<float>());
        if (prompt->value("active", false)) {
            promptFrame = frame;
            EXPECT_FALSE(findObject(run.state, "Canvas/Progress")->value("active", true))
                << "the bar gives way to the prompt";
            EXPECT_TRUE(findObject(run.state, "Canvas/Collision")->value("active", false));
            break;
        }
    }
    ASSERT_GT(promptFrame, 0) << "the prompt never came";
    // Five samples mean that the prompt was not yet there at frame 8.
    ASSERT_GE(bar.size(), 5u) << "the loads should take some frames: the bar creeps";
    // Equal neighbours are allowed, since a load may bring no progress within two frames; only a
    // step back fails.
    for (size_t i = 1; i < bar.size(); ++i) EXPECT_GE(bar[i], bar[i - 1]) << "sample " << i;
    EXPECT_LT(bar.front(), 0.5f);
    EXPECT_FLOAT_EQ(bar.back(), 1.0f) << "the bar is full when the prompt shows";
}

TEST(SceneChain, TheTitlesServiceButtonsOpenNothing) {
    std::vector<std::string> input;
    // The clicks fall at 1.0, 1.25, 1.5 and 1.75 s, well before the run ends at 3 s.
    double t = 1.0;
    for (const char* button : {"FacebookBtn", "LeaderBoardBtn", "RateBtn", "AchievementBtn"}) {
        input.push_back(R"({"t":)" + std::to_string(t) + R"(,"click":"Canvas/)" + button + R"("})");
        t += 0.25;
    }
    GameRun run = runGame({"--input", writeInput(tempDir("scene-chain-buttons"), "in.jsonl", input),
                           "--seconds", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The title is the only scene loaded in the whole run, so no button led away from it.
    EXPECT_EQ(sceneNames(run), std::vector<std::string>{"HomeScene"});
    EXPECT_FALSE(run.has("scene_change"));
    int taps = 0;
    for (const json& e : run.events("sound")) taps += e.value("clip", "") == "fx_button_tap";
    EXPECT_EQ(taps, 4) << "each button answers with its click and nothing else";
}

TEST(SceneChain, TheFirstPlayOfLevelOneGoesThroughTheCutScene) {
    std::string dir = tempDir("scene-chain-cut");
    struct Case {
        const char* label;
        std::vector<std::string> input;
        double seconds;
        bool skipped;
    };
    // Both cases share the clicks up to the cut scene. The skipped one needs only 7.5 s, while the
    // other gets 17 s for all the panels to play out before the level loads.
    for (const Case& c :
         {Case{"skip", {kTap, kContinue, R"({"t":5.0,"click":"Canvas/BtnSkip"})"}, 7.5, true},
          Case{"watched to the end", {kTap, kContinue}, 17, false}}) {
        SCOPED_TRACE(c.label);
        GameRun run = runGame({"--input", writeInput(dir, "in.jsonl", c.input), "--seconds",
                               std::to_string(c.seconds)});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        // The list is the same whether or not the cut scene is skipped: skipping shortens it but
        // still passes through the second loading screen. The time check below uses the first
        // LoadingScene, which is timeOf's default.
        EXPECT_EQ(sceneNames(run),
                  (std::vector<std::string>{"HomeScene", "LoadingScene", "MainScene", "CutScene",
                                            "LoadingScene", "GamePlay"}));
        // Touching the prompt opens the doors of the loading screen, and 1 s later the menu.
        EXPECT_NEAR(
            timeOf(run, "scene_loaded", "MainScene") - timeOf(run, "scene_loaded", "LoadingScene"),
            1.0, 0.05);
        // Panels traced as they start: a skip at 5.0 s must come during the first, so only scene1
        // is listed.
        std::vector<std::string> panels;
        for (const json& e : run.events("cut_scene_panel")) panels.push_back(e["anim"]);
        EXPECT_EQ(run.has("cut_scene_skipped"), c.skipped);
        if (c.skipped)
            EXPECT_EQ(panels, std::vector<std::string>{"scene1"});
        else
            EXPECT_EQ(panels, (std::vector<std::string>{"scene1", "scene2", "animation"}));
        auto built = run.events("level_built");
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0]["IDLevel"], 1);
    }
}

TEST(SceneChain, TheCutSceneIsSeenOncePerRunOfTheApp) {
    std::string dir = tempDir("scene-chain-once");
    // Shared by both runs, because runGame otherwise gives each game a fresh store and the second
    // start would prove nothing about what was saved.
    std::string save = dir + "/save";
    // Skip the cut scene, leave level 1 from the pause screen and play it again.
    std::string input =
        writeInput(dir, "in.jsonl",
                   {kTap, kContinue, R"({"t":5.0,"click":"Canvas/BtnSkip"})",
                    R"({"t":9.0,"click":"Canvas/PauseButton"})",
                    R"({"t":9.5,"click":"Canvas/PausePopup/Window/HomeButton"})",
                    R"({"t":10.6,"click":"LevelManager/Screen/ContinueButton"})",
                    R"({"t":11.0,"click":"LevelManager/Popups/CheckpointPopup/ContinueButton"})"});
    GameRun first = runGame({"--input", input, "--save-dir", save, "--seconds", "13.5"});
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    // The second visit to MainScene is followed by LoadingScene directly, with no CutScene between
    // them.
    EXPECT_EQ(sceneNames(first),
              (std::vector<std::string>{"HomeScene", "LoadingScene", "MainScene", "CutScene",
                                        "LoadingScene", "GamePlay", "MainScene", "LoadingScene",
                                        "GamePlay"}));
    EXPECT_EQ(first.events("level_built").size(), 2u);

    // The app started again, with the same store: the cut scene plays again.
    GameRun second = runGame({"--input", writeInput(dir, "in2.jsonl", {kTap, kContinue}),
                              "--save-dir", save, "--seconds", "5"});
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    // The last click is at 4.0 s and nothing skips the cut scene, so the run ends at 5 s while it
    // is still playing.
    EXPECT_EQ(sceneNames(second),
              (std::vector<std::string>{"HomeScene", "LoadingScene", "MainScene", "CutScene"}));
}

TEST(SceneChain, EachSceneAndZoneHasItsMusicCrossfadedAtTheChange) {
    // The title's music, the cut scene's, then the first zone's.
    GameRun chain = runGame({"--input",
                             writeInput(tempDir("scene-chain-music"), "in.jsonl",
                                        {kTap, kContinue, R"({"t":5.0,"click":"Canvas/BtnSkip"})"}),
                             "--seconds", "6.6"},
                            true);
    ASSERT_EQ(chain.exitCode, 0) << chain.stderrText;
    std::vector<std::string> music;
    for (const json& e : chain.events("music")) music.push_back(e["clip"]);
    // Only three entries for six scene loads: the loading screen and the menu start no music of
    // their own, so the title's tune carries on through them.
    EXPECT_EQ(music, (std::vector<std::string>{"Main_Menu", "Cut_Scene", "Game_Play"}));
    // Half a second into the level both tunes sound, on the two music sources: one rising, one
    // falling.
    std::map<std::string, float> volumes;
    // Volumes are keyed by clip, so the test does not depend on which of the two sources holds the
    // rising tune.
    for (const char* path : {"SoundController/Music", "SoundController/MusicFade"}) {
        const json* source = component(findObject(chain.state, path), "AudioSource");
        ASSERT_NE(source, nullptr) << path;
        volumes[source->at("fields").at("clip")] = source->at("fields").at("volume");
    }
    // These must come before the volumes are read, as operator[] on the map would quietly add a
    // missing clip with volume 0.
    ASSERT_EQ(volumes.count("Game_Play"), 1u);
    ASSERT_EQ(volumes.count("Cut_Scene"), 1u);
    // The bounds show that the fade is under way, neither just begun nor finished, and the sum
    // near 1 that one tune gains what the other loses.
    EXPECT_GT(volumes["Game_Play"], 0.2f);
    EXPECT_LT(volumes["Game_Play"], 0.8f);
    EXPECT_NEAR(volumes["Game_Play"] + volumes["Cut_Scene"], 1.0f, 0.05f);

    struct Zone {
        int level;
        const char* clip;
    };
    // Levels 15 and 16 sit on either side of the first zone change, and 31 is a level with the
    // third tune. Starting straight at a level skips the title, so exactly one music event is
    // expected.
    for (const Zone& z :
         {Zone{15, "Game_Play"}, Zone{16, "Game_Play_Zone2"}, Zone{31, "Game_Play_Zone3"}}) {
        GameRun run = runGame({"--level", std::to_string(z.level), "--frames", "5"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        auto played = run.events("music");
        ASSERT_EQ(played.size(), 1u) << "level " << z.level;
        EXPECT_EQ(played[0]["clip"], z.clip) << "level " << z.level;
    }
}

TEST(SceneChain, TheMusicFollowsTheStoredSoundSetting) {
    std::string dir = tempDir("scene-chain-mute");
    for (bool on : {true, false}) {
        std::string prefs = dir + (on ? "/on.json" : "/off.json");
        // Writes {"KeyMusic": 1} or {"KeyMusic": 0}; the temporary stream closes the file before
        // the game starts.
        std::ofstream(prefs) << R"({"KeyMusic": )" << (on ? 1 : 0) << "}";
        GameRun run = runGame({"--prefs", prefs, "--frames", "30"}, true);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const json* music =
            component(findObject(run.state, "SoundController/Music"), "AudioSource");
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->at("fields").at("mute"), !on) << (on ? "sound on" : "sound off");
        // Checked in both cases: with the sound off the source is muted but still has its clip.
        EXPECT_EQ(music->at("fields").at("clip"), "Main_Menu");
    }
}

}  // namespace
