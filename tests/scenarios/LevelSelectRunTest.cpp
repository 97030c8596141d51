// The level-select screen as a player meets it, on stores written with --prefs: which levels
// and difficulties are open, the lock message, the checkpoint popup of a chosen level and its
// step buttons, the zones, the stored mission marks, the keys and pad, and the way into a level.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/PlayerPrefsX.h"
#include "menus/LevelManager.h"
#include "platform/store/Prefs.h"
#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using gunline::LevelManager;
using nlohmann::json;

namespace {

// Checks the level-select screen from outside: each case writes a store and a timed input script,
// runs the game, then inspects the final state and the events. Object paths tie it together, since
// the same strings name what is clicked and what is looked up afterwards. Input is all sent before
// the state is read, so a check sees only where the steps ended, while the popup and click events
// tell what happened on the way.
const std::string kScreen = "LevelManager/Screen/";
const std::string kPopup = "LevelManager/Popups/CheckpointPopup/";
const std::string kDifficulty = kScreen + "TopBar/Difficulty";

// Fifteen levels share a zone, so the zone is (n - 1) / 15 + 1: level 15 gives Zone1, 16 gives
// Zone2 and 45 gives Zone3. The button number is padded to two digits, 3 becoming Level03, and
// isn't restarted in each zone.
std::string levelButton(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", n);
    return kScreen + "Zones/Zone" + std::to_string((n - 1) / 15 + 1) + "/Panel/" + name + "/Open";
}

/// The store value of a stored bool array, as the game writes it.
std::string boolArray(const std::vector<bool>& v) {
    // Goes through the game's own encoder, so the test needn't know the format. Each call
    // overwrites the key "scratch" in this process's current store.
    gunline::PlayerPrefsX::SetBoolArray("scratch", v);
    return gunline::Prefs::current().getString("scratch");
}

struct Screen {
    GameRun run;
    // The pointer leads into run.state and is good only while this Screen lives. Null means that
    // no object has the path.
    const json* object(const std::string& path) const {
        for (const json& o : run.state["objects"])
            if (o.value("path", "") == path) return &o;
        return nullptr;
    }
    // False for an object that doesn't exist as well as for an inactive one; a check that needs
    // absence asks object() instead.
    bool active(const std::string& path) const {
        const json* o = object(path);
        return o && (*o)["active"].get<bool>();
    }
    const json& manager() const {
        // Static, so that the reference returned for a missing manager outlives the call.
        static const json none;
        const json* o = object("LevelManager");
        if (!o) return none;
        for (const json& c : (*o)["components"])
            if (c["type"] == "LevelManager") return c["fields"];
        return none;
    }
    std::vector<json> popups() const { return run.events("popup_shown"); }
};

/// Clicks (object paths) or key taps ("key:Up") at 0.4 s apart from 0.5 s on.
Screen open(const json& prefs, const std::vector<std::string>& steps, double seconds = 2.5) {
    // A null prefs leaves out --prefs altogether, which is how the fresh install case starts.
    // Otherwise the JSON object is written as the store, {"0": 44} being 44 for Easy.
    std::string dir = tempDir("level-select");
    std::vector<std::string> args = {"--scene", "MainScene", "--seconds", std::to_string(seconds)};
    if (!prefs.is_null()) {
        std::ofstream(dir + "/prefs.json") << prefs.dump();
        args.insert(args.end(), {"--prefs", dir + "/prefs.json"});
    }
    std::ofstream in(dir + "/input.jsonl");
    double t = 0.5;
    for (const std::string& s : steps) {
        // A key step becomes two lines, down and then up 0.05 s later, well before the next step
        // 0.4 s on. What follows "key:" is passed on as the key's name, spaces included, as in
        // "Pad Up".
        if (s.rfind("key:", 0) == 0) {
            in << json{{"t", t}, {"key", s.substr(4)}, {"down", true}}.dump() << "\n";
            in << json{{"t", t + 0.05}, {"key", s.substr(4)}, {"down", false}}.dump() << "\n";
        } else {
            in << json{{"t", t}, {"click", s}}.dump() << "\n";
        }
        t += 0.4;
    }
    // Closing flushes the script; the game would otherwise find it cut short or empty.
    in.close();
    args.insert(args.end(), {"--input", dir + "/input.jsonl"});
    return {runGame(args, true)};
}

std::vector<int> upTo(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

TEST(LevelSelectRun, WhatIsOpenFollowsTheStoredProgress) {
    // Each row is one run of its own. The text in `what` labels failures, and `check` gets the
    // state left after the last step.
    struct Case {
        const char* what;
        json prefs;
        std::vector<std::string> steps;
        std::function<void(const Screen&)> check;
    } cases[] = {
        {"a fresh install: only level 1, on Easy, Normal and Hard locked, no step buttons",
         nullptr,
         {levelButton(1)},
         [](const Screen& s) {
             const json& m = s.manager();
             EXPECT_EQ(m["dropdownValue"], 0);
             EXPECT_EQ(m["shownLevels"], json(std::vector<int>{1}));
             EXPECT_EQ(m["activeLevel"], 1);
             EXPECT_TRUE(s.active(kScreen + "TopBar/LockNormal"));
             EXPECT_TRUE(s.active(kScreen + "TopBar/LockHard"));
             EXPECT_TRUE(m["popupOpen"]);
             // At progress 1, level 1 is both the first and the last open level, so there is
             // nothing to step to on either side.
             EXPECT_FALSE(s.active(kPopup + "BackButtonSelect"));
             EXPECT_FALSE(s.active(kPopup + "NextButtonSelect"));
         }},
        {"P(Easy) 44: Normal is refused with its message and the dropdown returns to Easy",
         {{"0", 44}},
         {kDifficulty + "#1"},
         [](const Screen& s) {
             // 44 is one short of the 45 that opens Normal, the highest progress that must still
             // be refused.
             const json& m = s.manager();
             EXPECT_EQ(m["dropdownValue"], 0);
             EXPECT_EQ(s.run.state["DataGameGlobal"]["DifficultLevel"], 0);
             EXPECT_EQ(m["lockMessage"], "You need complete all level in Easy to unlock Normal.");
             auto shown = s.popups();
             ASSERT_EQ(shown.size(), 1u);
             EXPECT_EQ(shown[0]["name"], "NotiLevelPopup");
             EXPECT_EQ(shown[0]["text"], "You need complete all level in Easy to unlock Normal.");
             EXPECT_TRUE(s.active(kScreen + "TopBar/LockNormal"));
         }},
        {"P(Easy) 45: the screen opens on Normal at its progress, and Easy can still be chosen",
         {{"0", 45}, {"1", 12}},
         {kDifficulty + "#0", kDifficulty + "#1"},
         [](const Screen& s) {
             const json& m = s.manager();
             EXPECT_EQ(m["dropdownValue"], 1);
             EXPECT_EQ(m["IDLevel"], 12);
             EXPECT_EQ(m["shownLevels"], json(upTo(12)));
             EXPECT_FALSE(s.active(kScreen + "TopBar/LockNormal"));
             // The final state alone would look the same had both choices been ignored or refused;
             // no popup shows that neither was refused.
             EXPECT_TRUE(s.popups().empty());
         }},
        {"back on Easy after Normal was open at start",
         {{"0", 45}, {"1", 12}},
         {kDifficulty + "#0"},
         [](const Screen& s) {
             EXPECT_EQ(s.manager()["dropdownValue"], 0);
             // The level follows the difficulty: Easy's stored 45 replaces the 12 that Normal
             // opened with.
             EXPECT_EQ(s.manager()["IDLevel"], 45);
             EXPECT_EQ(s.manager()["shownLevels"], json(upTo(45)));
         }},
        {"a progress past the last level is the last level; every zone open, and no fourth",
         {{"0", 46}, {"1", 99}, {"2", 46}},
         {kDifficulty + "#0", levelButton(45)},
         [](const Screen& s) {
             const json& m = s.manager();
             // The stored 46 is held to 45, the last level, so the list ends there and the popup
             // has no next button.
             EXPECT_EQ(m["IDLevel"], 45);
             EXPECT_EQ(m["shownLevels"], json(upTo(45)));
             EXPECT_FALSE(s.active(kPopup + "NextButtonSelect"));
             EXPECT_FALSE(s.active(kScreen + "Map/StageLock3"));
             // Asks for the object itself, because an inactive fourth zone would also be wrong.
             EXPECT_FALSE(s.object(kScreen + "Map/Stage4")) << "the game has three zones";
             EXPECT_TRUE(s.active(kScreen + "Zones/Zone3"));
         }},
        {"Hard with Easy done and Normal not: refused, back to Normal",
         {{"0", 45}, {"1", 10}},
         {kDifficulty + "#2"},
         [](const Screen& s) {
             const json& m = s.manager();
             // The refusal goes back to the difficulty in force before the click, here Normal, and
             // not to Easy.
             EXPECT_EQ(m["dropdownValue"], 1);
             EXPECT_EQ(s.run.state["DataGameGlobal"]["DifficultLevel"], 1);
             EXPECT_EQ(m["IDLevel"], 10);
             EXPECT_EQ(m["lockMessage"], "You need complete all level in Normal to unlock Hard.");
             EXPECT_TRUE(s.active(kScreen + "TopBar/LockHard"));
         }},
        {"level 3 at P 7: its popup with both step buttons, an earlier level chosen",
         {{"0", 7}},
         {levelButton(3)},
         [](const Screen& s) {
             const json& m = s.manager();
             EXPECT_EQ(m["IDLevel"], 3);
             EXPECT_TRUE(m["popupOpen"]);
             EXPECT_TRUE(s.active(kPopup + "BackButtonSelect"));
             EXPECT_TRUE(s.active(kPopup + "NextButtonSelect"));
             EXPECT_TRUE(s.run.state["DataGameGlobal"]["IsUserSelectLevel"]);
             // The table counts from 0, so index 2 holds level 3. Its texts are copied into a
             // vector to compare as a JSON array.
             const auto& texts = LevelManager::textLevel[2];
             EXPECT_EQ(m["popupMissionTexts"],
                       json(std::vector<std::string>(texts.begin(), texts.end())));
             auto shown = s.popups();
             ASSERT_EQ(shown.size(), 1u);
             EXPECT_EQ(shown[0]["name"], "CheckpointPopup");
             EXPECT_EQ(shown[0]["IDLevel"], 3);
         }},
        {"stepping on from level 3 to the progress hides next and clears the choice",
         {{"0", 7}},
         {levelButton(3), kPopup + "NextButtonSelect", kPopup + "NextButtonSelect",
          kPopup + "NextButtonSelect", kPopup + "NextButtonSelect"},
         [](const Screen& s) {
             const json& m = s.manager();
             // Four steps lead from 3 through 4, 5 and 6 to 7, the stored progress.
             EXPECT_EQ(m["IDLevel"], 7);
             EXPECT_FALSE(s.active(kPopup + "NextButtonSelect"));
             EXPECT_TRUE(s.active(kPopup + "BackButtonSelect"));
             EXPECT_FALSE(s.run.state["DataGameGlobal"]["IsUserSelectLevel"]);
             // Level 7 (trailing space of level 6's third text not carried over).
             EXPECT_EQ(m["popupMissionTexts"][2], "Clear stage in 2 minutes");
             // Nothing is stored for level 7's missions, which must read as three unmet ones.
             EXPECT_EQ(m["popupMissionMarks"], json(std::vector<bool>{false, false, false}));
         }},
        {"level 16: stage 2, level 1 of it, in Zone 2; the third zone stays locked",
         {{"0", 20}},
         {kScreen + "Map/Stage1", kScreen + "Map/Stage2", levelButton(16)},
         [](const Screen& s) {
             // Returns the first Text component's string, or an empty one if there is none. The
             // path must exist, since the object is dereferenced unchecked.
             auto text = [&](const std::string& path) {
                 for (const json& c : (*s.object(path))["components"])
                     if (c["type"] == "Text") return c["fields"]["text"].get<std::string>();
                 return std::string();
             };
             // Level 16 is the first of the second fifteen: (16 - 1) / 15 + 1 is 2, and 15 % 15 +
             // 1 is 1.
             EXPECT_EQ(text(kPopup + "StageID"), "2");
             EXPECT_EQ(text(kPopup + "LevelID"), "1");
             EXPECT_EQ(text(kPopup + "Ribbon/NameZoneDetail"), "Zone 2");
             EXPECT_EQ(text(kScreen + "NameZone"), "Zone 2");
             EXPECT_TRUE(s.active(kScreen + "Zones/Zone2"));
             EXPECT_FALSE(s.active(kScreen + "Zones/Zone1"));
             EXPECT_TRUE(s.active(kScreen + "Map/StageLock3"));
             EXPECT_TRUE(s.object(kScreen + "Map/Stage2/player (1)"))
                 << "the hero's marker on the zone reached";
             EXPECT_FALSE(s.active(kScreen + "Map/StageLock2"));
             // The trailing space belongs to the expected text; the comparison is exact.
             EXPECT_EQ(s.manager()["popupMissionTexts"][2], "Clear stage only using S-weapon ");
         }},
        {"the stored mission marks of the chosen level",
         {{"0", 7}, {"ListMissionLevel3", boolArray({true, false, true})}},
         {levelButton(3)},
         [](const Screen& s) {
             // The middle mark differs from its neighbours, so a single mark filling all three
             // would be noticed.
             EXPECT_EQ(s.manager()["popupMissionMarks"],
                       json(std::vector<bool>{true, false, true}));
         }},
        {"keys: up to the dropdown, open it, down to Normal, choose; Escape closes the message",
         {{"0", 44}},
         {"key:Up", "key:Up", "key:Up", "key:Up", "key:Up", "key:Return", "key:Down", "key:Return",
          "key:Escape"},
         [](const Screen& s) {
             auto shown = s.popups();
             ASSERT_EQ(shown.size(), 1u);
             EXPECT_EQ(shown[0]["name"], "NotiLevelPopup");
             EXPECT_EQ(s.manager()["dropdownValue"], 0);
             // The popup event stays in the log after closing, so the closing is read from the
             // popup's scale, which must be 0.
             EXPECT_EQ((*s.object("LevelManager/Popups/NotiLevelPopup"))["scale"][0], 0);
         }},
        {"pad: the same with the D-pad, A and B",
         {{"0", 44}},
         {"key:Pad Up", "key:Pad Up", "key:Pad Up", "key:Pad Up", "key:Pad Up", "key:Pad A",
          "key:Pad Down", "key:Pad A", "key:Pad B"},
         [](const Screen& s) {
             ASSERT_EQ(s.popups().size(), 1u);
             EXPECT_EQ((*s.object("LevelManager/Popups/NotiLevelPopup"))["scale"][0], 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last of n steps falls at 0.1 + 0.4n seconds, so every run has 0.8 s left to settle.
        // One step clicks at 0.5 and ends at 1.3; nine end at 4.5.
        Screen s = open(c.prefs, c.steps, 0.9 + 0.4 * static_cast<double>(c.steps.size()));
        // A failed run ends the whole test here, whereas a failed ASSERT inside a check leaves
        // only that lambda and the next case still runs.
        ASSERT_EQ(s.run.exitCode, 0) << s.run.stderrText;
        c.check(s);
    }
}

TEST(LevelSelectRun, ALevelChosenByItsButtonIsTheLevelContinuePlays) {
    // Progress 7 and choice 3 differ on purpose: a game that continued at the progress would build
    // level 7. The clicks fall at 0.5 and 0.9 s, leaving the rest of the 4.5 s for the level to be
    // built.
    Screen s = open({{"0", 7}}, {levelButton(3), kPopup + "ContinueButton"}, 4.5);
    ASSERT_EQ(s.run.exitCode, 0) << s.run.stderrText;
    std::vector<std::string> clicks;
    for (const json& e : s.run.events("ui_click")) clicks.push_back(e["path"]);
    EXPECT_EQ(clicks, (std::vector<std::string>{levelButton(3), kPopup + "ContinueButton"}));
    auto built = s.run.events("level_built");
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]["IDLevel"], 3);
}

}  // namespace
