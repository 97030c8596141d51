// Missions as a player earns them, on small maps (tests/fixtures/missions) whose exit is at the
// map's left end, behind the hero's spawn:
//   combo_pen  — ten troops in a pen within reach of the hero's grenades;
//   far_troop  — one troop within reach, one in a pen far off to the right;
//   gunman     — a rifleman near the spawn whose shots cost the hero a life after its grace.
// The hero takes control at 6.3 s; the completion popup opens 3.5 s after the exit is touched.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "platform/store/Prefs.h"
#include "scenarios/Scenario.h"

using namespace gunline;
using namespace gunline::scenario;
using nlohmann::json;

namespace {

std::string mapFile(const std::string& name) {
    return std::string(GUNLINE_TEST_FIXTURES) + "/missions/" + name;
}

/// The grenade launcher, whatever the level starts with, then auto-fire on.
const std::vector<std::string> kAutoFire = {
    R"({"t":6.5,"key":"5","down":true})", R"({"t":6.55,"key":"5","down":false})",
    R"({"t":7.0,"press":"autoFire"})", R"({"t":7.05,"release":"autoFire"})"};

/// Plays `map` as level `level` for `seconds`; the rating prompt was answered long ago, so it
/// never covers the completion popup.
GameRun play(const std::string& map, int level, double seconds,
             const std::vector<std::string>& input, const std::string& saveDir = {}) {
    std::string dir = tempDir("missions-input");
    std::ofstream file(dir + "/input.jsonl");
    for (const std::string& line : input) file << line << "\n";
    file.close();
    std::ofstream(dir + "/prefs.json") << R"({"Rated": 1})";
    std::vector<std::string> args = {
        "--level",   std::to_string(level),  "--level-file", mapFile(map),
        "--prefs",   dir + "/prefs.json",    "--input",      dir + "/input.jsonl",
        "--seconds", std::to_string(seconds)};
    if (!saveDir.empty()) args.insert(args.end(), {"--save-dir", saveDir});
    return runGame(args, true);
}

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const json* component(const json& state, const std::string& object, const std::string& type) {
    for (const json& o : state["objects"])
        if (o.value("name", "") == object)
            for (const json& c : o["components"])
                if (c.value("type", "") == type) return &c["fields"];
    return nullptr;
}

const json* objectAt(const json& state, const std::string& path) {
    for (const json& o : state["objects"])
        if (o.value("path", "") == path) return &o;
    return nullptr;
}

const std::string kSlots = "Canvas/MissionComplete/MissionZone1/";

/// Whether slot `n`'s check mark and star have grown in on the completion popup.
bool marksShown(const json& state, int n) {
    bool shown = true;
    for (std::string mark : {kSlots + "Mission" + std::to_string(n) + "/Mark",
                             kSlots + "Stars/Star" + std::to_string(n)}) {
        const json* o = objectAt(state, mark);
        EXPECT_NE(o, nullptr) << mark;
        shown =
            shown && o && (*o)["active"] == true && std::abs(double((*o)["scale"][0]) - 1) < 1e-3;
    }
    return shown;
}

std::string textAt(const json& state, const std::string& path) {
    const json* o = objectAt(state, path);
    if (!o) return "(no " + path + ")";
    for (const json& c : (*o)["components"])
        if (c.value("type", "") == "Text") return c["fields"]["text"];
    return "(no text)";
}

/// The one mission_result of a won run.
json result(const GameRun& run) {
    auto r = run.events("mission_result");
    EXPECT_EQ(r.size(), 1u) << "once per win";
    return r.empty() ? json::object() : r[0];
}

TEST(MissionsRun, WeaponOneClearsTheThirdMissionOfLevelFiveButNotOfLevelSix) {
    // Weapon 1 is taken again after the revive; the exit is reached with one life lost.
    const std::vector<std::string> input = {R"({"t":13.5,"key":"1","down":true})",
                                            R"({"t":13.55,"key":"1","down":false})",
                                            R"({"t":14.0,"press":"left"})"};
    struct Case {
        int level;
        std::vector<int> slots;
        bool third;
        std::string firstReward;
    };
    for (const Case& c : {Case{5, {2, 6, 7}, true, "+500"}, Case{6, {5, 2, 8}, false, "+200"}}) {
        GameRun run = play("gunman.tmx", c.level, 21, input);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        ASSERT_FALSE(run.events("life_lost").empty()) << "the rifleman cost a life";
        json r = result(run);
        EXPECT_EQ(r["level"], c.level);
        EXPECT_EQ(r["slots"], json(c.slots)) << "level " << c.level;
        EXPECT_EQ(r["complete"][2], c.third) << "level " << c.level;
        EXPECT_EQ(run.state["DataGameGlobal"]["IDBullet"], 1) << "won with weapon 1";
        EXPECT_EQ(marksShown(run.state, 3), c.third) << "level " << c.level;
        EXPECT_FALSE(marksShown(run.state, 1)) << "the rifleman is still alive";
        EXPECT_EQ(textAt(run.state, kSlots + "Mission1/Reward/Amount"), c.firstReward)
            << "each slot shows what its mission pays";
    }
}

TEST(MissionsRun, TenKillsInAStreakClearTheComboMissionAndAPauseStartsANewStreak) {
    // Level 3: 5 (a 10-kill streak), 9, 1.
    GameRun streak =
        play("combo_pen.tmx", 3, 18, with(kAutoFire, {R"({"t":12.0,"press":"left"})"}));
    ASSERT_EQ(streak.exitCode, 0) << streak.stderrText;
    auto combos = streak.events("combo");
    ASSERT_FALSE(combos.empty());
    EXPECT_EQ(combos.front()["streak"], 2) << "a streak is traced once it grows past 1";
    EXPECT_EQ(combos.back()["streak"], 10);
    EXPECT_EQ(streak.events("enemy_died").size(), 10u);
    json r = result(streak);
    EXPECT_EQ(r["slots"], json({5, 9, 1}));
    EXPECT_EQ(r["complete"], json({true, true, true})) << "the streak, no coin missed, in time";
    EXPECT_EQ(r["reward"], 200 + 200 + 1000);

    // The HUD's badge shows the streak while it can still grow, and goes once the window passed.
    GameRun during = play("combo_pen.tmx", 3, 8.9, kAutoFire);
    ASSERT_EQ(during.exitCode, 0) << during.stderrText;
    const json* badge = objectAt(during.state, "Canvas/ComboBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ((*badge)["active"], true);
    EXPECT_EQ(textAt(during.state, "Canvas/ComboBadge/Streak"), "x10");
    EXPECT_EQ(objectAt(streak.state, "Canvas/ComboBadge")->at("active"), false) << "long after";

    // Auto-fire off for 4 s after the first kills: the next kill starts a streak of its own.
    GameRun paused = play(
        "combo_pen.tmx", 3, 22,
        with(kAutoFire, {R"({"t":7.5,"press":"autoFire"})", R"({"t":7.55,"release":"autoFire"})",
                         R"({"t":11.5,"press":"autoFire"})", R"({"t":11.55,"release":"autoFire"})",
                         R"({"t":16.0,"press":"left"})"}));
    ASSERT_EQ(paused.exitCode, 0) << paused.stderrText;
    auto died = paused.events("enemy_died");
    ASSERT_EQ(died.size(), 10u);
    int best = 0, restarts = 0;
    double last = -100;
    for (const json& d : died) {
        double t = d["t"];
        if (t - last > 3.0) ++restarts;
        last = t;
    }
    for (const json& c : paused.events("combo")) best = std::max(best, c["streak"].get<int>());
    EXPECT_EQ(restarts, 2) << "two streaks, more than 3 s apart";
    const json* mm = component(paused.state, "MissionManager", "MissionManager");
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ((*mm)["NumKillCombo"], best) << "the best streak of the level";
    EXPECT_LT(best, 10);
    EXPECT_EQ(result(paused)["complete"][0], false);
}

TEST(MissionsRun, KillAllEnemiesNeedsEveryEnemyCountedAtTheStartDead) {
    // Level 5: 2 (kill all enemies), 6, 7.
    GameRun oneLeft =
        play("far_troop.tmx", 5, 18, with(kAutoFire, {R"({"t":12.0,"press":"left"})"}));
    ASSERT_EQ(oneLeft.exitCode, 0) << oneLeft.stderrText;
    EXPECT_EQ(oneLeft.events("enemy_died").size(), 1u);
    EXPECT_EQ(result(oneLeft)["complete"][0], false) << "the far troop is still alive";
    const json* mm = component(oneLeft.state, "MissionManager", "MissionManager");
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ((*mm)["NumAllEnemy"], 1) << "the spawn's reset kept the count of the intro";

    GameRun allDead =
        play("combo_pen.tmx", 5, 18, with(kAutoFire, {R"({"t":12.0,"press":"left"})"}));
    ASSERT_EQ(allDead.exitCode, 0) << allDead.stderrText;
    EXPECT_EQ(result(allDead)["complete"][0], true);
}

TEST(MissionsRun, AWinIsStoredAndAReplayWithFewerMissionsKeepsTheEarlierMarks) {
    std::string saveDir = tempDir("missions-save");
    std::string store = Prefs::defaultPath(saveDir);
    struct Stored {
        std::vector<bool> flags;
        int coins, achievements;
    };
    auto readStore = [&] {
        Prefs prefs(store);  // the file the game wrote, not the game's memory
        prefs.makeCurrent();
        return Stored{PlayerPrefsX::GetBoolArray(DataGameGlobal::MissionKey(5)),
                      prefs.getInt(DataGameGlobal::DataCoin, -1),
                      prefs.getInt(DataGameGlobal::UnlockAchievement, -1)};
    };
    auto count = [](const json& complete) {
        int n = 0;
        for (const json& c : complete) n += c.get<bool>();
        return n;
    };

    // Every enemy dead, weapon 2 tried, weapon 1 at the end: all three of level 5.
    GameRun first =
        play("combo_pen.tmx", 5, 18,
             with(kAutoFire,
                  {R"({"t":10.0,"key":"2","down":true})", R"({"t":10.05,"key":"2","down":false})",
                   R"({"t":10.5,"key":"1","down":true})", R"({"t":10.55,"key":"1","down":false})",
                   R"({"t":12.0,"press":"left"})"}),
             saveDir);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    json r1 = result(first);
    ASSERT_EQ(r1["complete"], json({true, true, true}));
    EXPECT_EQ(r1["reward"], 500 + 500 + 1000);
    Stored s1 = readStore();
    EXPECT_EQ(s1.flags, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(s1.coins, 2000);
    EXPECT_EQ(s1.achievements, 3);

    // The rifleman is left alive and weapon 5 kept: fewer missions this time.
    GameRun replay = play("gunman.tmx", 5, 21, {R"({"t":14.0,"press":"left"})"}, saveDir);
    ASSERT_EQ(replay.exitCode, 0) << replay.stderrText;
    json r2 = result(replay);
    ASSERT_LT(count(r2["complete"]), 3);
    EXPECT_EQ(r2["complete"][0], false);
    Stored s2 = readStore();
    EXPECT_EQ(s2.flags, (std::vector<bool>{true, true, true})) << "no mark is ever lost";
    EXPECT_EQ(s2.coins, 2000 + r2["reward"].get<int>()) << "this run's completed missions pay";
    EXPECT_EQ(s2.achievements, 3 + count(r2["complete"]));
}

}  // namespace
