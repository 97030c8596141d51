// The hero's weapons in the running game: each hero's own weapon from the first shot, a held
// fire key, and the beam and flame against a rock while the hero stands still (its body asleep).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

/// The game's assets with the hero's range added: the hero at x 0, a rock at x 3.
std::string rangeAssets() {
    std::string assets = tempDir("range-assets");
    fs::copy(GUNLINE_SOURCE_ASSETS, assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(std::string(GUNLINE_TEST_FIXTURES) + "/hero/scenes", assets + "/scenes",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return assets;
}

std::string writeInput(const std::vector<std::string>& lines) {
    std::string path = tempDir("weapons-input") + "/input.jsonl";
    std::ofstream file(path);
    for (const std::string& line : lines) file << line << "\n";
    return path;
}

GameRun onRange(const std::vector<std::string>& input, double seconds) {
    return runGame({"--assets", rangeAssets(), "--scene", "Hero Range", "--seconds",
                    std::to_string(seconds), "--input", writeInput(input)});
}

std::vector<double> rockHitTimes(const GameRun& run) {
    std::vector<double> out;
    for (const json& h : run.events("hit"))
        if (h["target"] == "Rock") out.push_back(h["t"].get<double>());
    return out;
}

TEST(HeroWeapons, EachHeroFiresItsOwnWeaponFromTheFirstShot) {
    for (int hero = 0; hero < 6; ++hero) {
        SCOPED_TRACE("hero " + std::to_string(hero));
        std::string input =
            writeInput({R"({"t":7.0,"press":"shoot"})", R"({"t":7.05,"release":"shoot"})"});
        GameRun run = runGame({"--level", "1", "--difficulty", "0", "--hero", std::to_string(hero),
                               "--input", input, "--seconds", "7.3"},
                              true);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        auto given = run.events("control_given");
        ASSERT_EQ(given.size(), 1u);
        EXPECT_EQ(given[0]["IDBullet"], hero + 1);
        // The first shot: the weapon fired (its index), its number and its sound agree.
        std::string lastSound;
        const json* shot = nullptr;
        for (const json& e : run.trace) {
            if (e["ev"] == "sound") lastSound = e["clip"];
            if (e["ev"] == "shot") {
                shot = &e;
                break;
            }
        }
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ((*shot)["IDBullet"], hero + 1);
        EXPECT_EQ((*shot)["IDGun"], hero);
        EXPECT_EQ(lastSound, "fx_gun0" + std::to_string(hero + 1));
        const json& data = run.state["DataGameGlobal"];
        EXPECT_EQ(data["IDGun"].get<int>() + 1, data["IDBullet"].get<int>());
        bool switched = true;
        for (const json& o : run.state["objects"])
            for (const json& c : o["components"])
                if (c["type"] == "MissionManager") switched = c["fields"]["SwitchWeapon"];
        EXPECT_FALSE(switched) << "no change made yet";
        std::string icon;
        for (const json& o : run.state["objects"])
            if (o.value("path", "") == "Canvas/DefaultGun")
                for (const json& c : o["components"])
                    if (c["type"] == "Image") icon = c["fields"]["sprite"];
        EXPECT_EQ(icon, "UI/Gun0" + std::to_string(hero + 1)) << "the default-weapon button";
    }
}

TEST(HeroWeapons, AHeldFireKeyFiresAtTheWeaponsCooldown) {
    // The machine gun's cooldown is 0.15 s: 1.5 s held is a shot at once and one per cooldown.
    GameRun run = onRange(
        {R"({"t":1.0,"key":"Space","down":true})", R"({"t":2.5,"key":"Space","down":false})"}, 3.5);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto shots = run.events("shot");
    ASSERT_GE(shots.size(), 9u);
    EXPECT_LE(shots.size(), 11u);
    for (size_t i = 1; i < shots.size(); ++i)
        EXPECT_NEAR(shots[i]["t"].get<double>() - shots[i - 1]["t"].get<double>(), 0.15, 0.02);
    EXPECT_LT(shots.back()["t"].get<double>(), 2.55) << "none after the release";
}

TEST(HeroWeapons, TheBeamHitsARockAtEveryReactivationWhileTheHeroStandsStill) {
    // The laser lights for 0.5 s a shot; held, each new shot lights it again.
    GameRun run = onRange(
        {R"({"t":0.05,"key":"6","down":true})", R"({"t":0.08,"key":"6","down":false})",
         R"({"t":1.0,"key":"Space","down":true})", R"({"t":3.0,"key":"Space","down":false})"},
        3.5);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto hits = rockHitTimes(run);
    ASSERT_GE(hits.size(), 3u) << "a still hero's beam meets the rock";
    EXPECT_NEAR(hits[0], 1.0, 0.05) << "at once";
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.55, 0.05);
}

TEST(HeroWeapons, TheFlameBurnsARockInsideItAtOnceAndThenOnItsInterval) {
    // The flame is switched on 2 s after the hero's last move, its body long asleep.
    GameRun run = onRange(
        {R"({"t":0.05,"key":"2","down":true})", R"({"t":0.08,"key":"2","down":false})",
         R"({"t":2.0,"key":"Space","down":true})", R"({"t":3.0,"key":"Space","down":false})"},
        3.5);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto hits = rockHitTimes(run);
    ASSERT_GE(hits.size(), 8u);
    EXPECT_NEAR(hits[0], 2.0, 0.05) << "at once";
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.12, 0.03);
    EXPECT_LT(hits.back(), 3.1) << "the flame goes out with the key";
}

TEST(HeroWeapons, AfterAReviveThePickedUpWeaponsButtonSwitchesBackToIt) {
    // Running right, the hero picks up the shotgun (4), crosses a checkpoint and falls into a
    // pit; the revive re-equips its own weapon, and the pickup's button on the screen brings
    // the shotgun back.
    std::string map = std::string(GUNLINE_TEST_FIXTURES) + "/scenarios/pickup_pit.tmx";
    GameRun run =
        runGame({"--level", "5", "--level-file", map, "--difficulty", "0", "--input",
                 writeInput({R"({"t":7.0,"press":"right"})", R"({"t":9.5,"release":"right"})",
                             R"({"t":14.0,"click":"Canvas/UpdateGun"})"}),
                 "--frames", "900"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<int> weapons;
    for (const json& w : run.events("weapon")) weapons.push_back(w["IDBullet"]);
    EXPECT_EQ(weapons, (std::vector<int>{1, 4, 1, 4})) << "start, pickup, revive, the button";
    ASSERT_EQ(run.events("revive").size(), 1u);
    EXPECT_EQ(run.events("weapon").back()["frame"], 14 * 60);
    bool tap = false;
    for (const json& e : run.events("sound"))
        tap |= e["clip"] == "fx_button_tap" && e["frame"] == 14 * 60;
    EXPECT_TRUE(tap) << "the button's click cue";
}

}  // namespace
