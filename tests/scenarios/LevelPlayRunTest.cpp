// Whole levels as a player meets them, on small maps (tests/fixtures/scenarios): troops and
// gunmen, enemy bullets against the spawn's grace, the camera's left limit, pits, checkpoints,
// the exit, game over and pause.
//
// The level build moves every map object so that "Lock0" (column 0) sits 0.8 right of the
// screen's left edge, all but the first marker (the spawn point), which keeps x = 4.5. In world
// units the maps' walls and actors are where the map's columns put them minus 8.59. The hero
// takes control at 6.3 s and is on layer "NoDie" until 8.3 s.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

[[maybe_unused]] constexpr double kControl = 6.3;  // the hero wakes and takes control
constexpr double kVulnerable = 8.3;                // its first 2 s on "NoDie" are over

std::string mapFile(const std::string& name) {
    return std::string(GUNLINE_TEST_FIXTURES) + "/scenarios/" + name;
}

GameRun play(const std::string& map, double seconds, const std::vector<std::string>& input = {},
             int difficulty = 0, int hero = 0) {
    std::string in = tempDir("level-input") + "/input.jsonl";
    std::ofstream file(in);
    for (const std::string& line : input) file << line << "\n";
    file.close();
    return runGame(
        {"--level", "5", "--level-file", mapFile(map), "--difficulty", std::to_string(difficulty),
         "--hero", std::to_string(hero), "--input", in, "--seconds", std::to_string(seconds)},
        true);
}

std::vector<const json*> objectsNamed(const json& state, const std::string& name) {
    std::vector<const json*> out;
    for (const json& o : state["objects"])
        if (o.value("name", "") == name) out.push_back(&o);
    return out;
}

const json* fields(const json* object, const std::string& type) {
    if (!object) return nullptr;
    for (const json& c : (*object)["components"])
        if (c.value("type", "") == type) return &c["fields"];
    return nullptr;
}

const json* first(const json& state, const std::string& name) {
    auto all = objectsNamed(state, name);
    return all.empty() ? nullptr : all[0];
}

double at(const json& e) {
    return e["t"].get<double>();
}

const std::string kAutoFireOn[] = {R"({"t":7.0,"press":"autoFire"})",
                                   R"({"t":7.05,"release":"autoFire"})"};

// --- troops

TEST(LevelPlayRun, ATroopPatrolsItsPenTurningAtEachWall) {
    // Walls of one tile at x 7.41…8.41 and 12.41…13.41; the troop starts between them.
    bool wentLeft = false, wentRight = false;
    for (double seconds : {1.0, 2.0, 3.0, 4.0, 5.0}) {
        GameRun run = play("troop_pen.tmx", seconds);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const json* troop = first(run.state, "Ground01(Clone)");
        ASSERT_NE(troop, nullptr) << seconds;
        double x = (*troop)["position"][0];
        EXPECT_GT(x, 8.41) << "never through the left wall, at " << seconds << " s";
        EXPECT_LT(x, 12.41) << "never through the right wall, at " << seconds << " s";
        EXPECT_NEAR(double((*troop)["position"][1]), 2.715, 0.05) << "on the floor";
        const json* ec = fields(troop, "EnemyController");
        ASSERT_NE(ec, nullptr);
        EXPECT_EQ((*ec)["EnemytAction"], "Move");
        bool left = (*ec)["moveRight"];  // set: walking toward decreasing x
        EXPECT_EQ(double((*troop)["scale"][0]), left ? 1.0 : -1.0) << "its art faces its walk";
        (left ? wentLeft : wentRight) = true;
    }
    EXPECT_TRUE(wentLeft && wentRight) << "it turned around within five seconds";
}

TEST(LevelPlayRun, ShootingATroopKillsItAndCountsTheKillHardTakesFourTimesTheHits) {
    struct Case {
        int difficulty;
        int hits;
    };
    for (Case c : {Case{0, 4}, Case{2, 16}}) {
        // Hero 4 carries the grenade launcher.
        GameRun run = play("troop_pen.tmx", 11, {kAutoFireOn[0], kAutoFireOn[1]}, c.difficulty, 4);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        auto hits = run.events("hit");
        ASSERT_FALSE(hits.empty()) << "the hero's grenades reach the troop";
        int amount = hits[0]["amount"];
        EXPECT_EQ(amount, 20) << "the grenade launcher's damage";
        EXPECT_EQ(hits[0]["hp"].get<int>() + amount, 80 << c.difficulty) << "80 × 1 or × 4";
        auto died = run.events("enemy_died");
        ASSERT_EQ(died.size(), 1u) << "difficulty " << c.difficulty;
        EXPECT_EQ(died[0]["name"], "Ground01(Clone)");
        int before = 0;
        for (const json& h : hits)
            before += at(h) <= at(died[0]) && h["target"] == "Ground01(Clone)";
        EXPECT_EQ(before, c.hits) << "difficulty " << c.difficulty;
        const json* mm = fields(first(run.state, "MissionManager"), "MissionManager");
        ASSERT_NE(mm, nullptr);
        EXPECT_EQ((*mm)["NumKillEnemy"], 1);
        EXPECT_TRUE(objectsNamed(run.state, "Ground01(Clone)").empty()) << "gone after dying";
    }
}

// --- enemy bullets and snipers

TEST(LevelPlayRun, AnEnemyBulletCostsALifeOnlyOnceTheSpawnGraceIsOver) {
    // A gunman 6.4 right of the spawn, in reach from the start, fires every 2 s at 6 units/s.
    GameRun run = play("sniper_near.tmx", 11);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto shots = run.events("enemy_shot");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_LT(at(shots[0]) + 1.2, kVulnerable) << "the first shot reaches the hero on NoDie";
    auto lost = run.events("life_lost");
    ASSERT_FALSE(lost.empty()) << "a later shot hits";
    EXPECT_GT(at(lost[0]), kVulnerable);
    EXPECT_EQ(lost[0]["CurrentLife"], 4) << "the shots during the grace cost nothing";

    // No checkpoint was crossed: the hero comes back where the level spawned it.
    auto spawned = run.events("hero_spawned");
    auto revive = run.events("revive");
    ASSERT_EQ(spawned.size(), 1u);
    ASSERT_EQ(revive.size(), 1u);
    EXPECT_NEAR(double(revive[0]["x"]), double(spawned[0]["x"]), 1e-3);
    EXPECT_NEAR(double(revive[0]["y"]), double(spawned[0]["y"]), 1e-3);
}

TEST(LevelPlayRun, AGunmanFiresOnlyOnceTheHeroWalksUpToIt) {
    // The gunman stands 10.4 right of the spawn, its reach is 8; the hero walks 2.7 at 9 s.
    GameRun run = play("sniper_far.tmx", 12,
                       {R"({"t":9.0,"press":"right"})", R"({"t":9.3,"release":"right"})"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto shots = run.events("enemy_shot");
    ASSERT_FALSE(shots.empty());
    EXPECT_GT(at(shots[0]), 9.0) << "silent while the hero stood out of reach";
    EXPECT_LT(at(shots[0]), 9.6);
    EXPECT_EQ(shots[0]["dx"], -6) << "toward the hero on its left";
    const json* sniper = first(run.state, "Sniper04(Clone)");
    ASSERT_NE(sniper, nullptr);
    EXPECT_GT(double((*sniper)["scale"][0]), 0) << "facing −x, the hero's side";
}

TEST(LevelPlayRun, GunmenOnEitherSideFaceTheHeroAndShootItsWay) {
    GameRun run = play("sniper_sides.tmx", 9);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto snipers = objectsNamed(run.state, "Sniper01(Clone)");
    ASSERT_EQ(snipers.size(), 2u);
    double heroX = (*first(run.state, "Player"))["position"][0];
    for (const json* s : snipers) {
        bool leftOfHero = double((*s)["position"][0]) < heroX;
        // The art faces −x: one left of the hero turns round.
        EXPECT_EQ(double((*s)["scale"][0]), leftOfHero ? -1.0 : 1.0) << (*s)["path"];
        EXPECT_EQ((*fields(s, "Sniper01"))["BulletRange"], leftOfHero ? 10.0 : -10.0);
    }
    std::set<int> travel;
    for (const json& shot : run.events("enemy_shot")) travel.insert(shot["dx"].get<int>());
    EXPECT_EQ(travel, (std::set<int>{-10, 10})) << "each shoots toward the hero";
}

TEST(LevelPlayRun, TheArmouredGunmansHealthIsTheSameOnEveryDifficulty) {
    for (int difficulty : {0, 1, 2}) {
        GameRun run = play("sniper_near.tmx", 0.1, {}, difficulty);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const json* f = fields(first(run.state, "Sniper04(Clone)"), "Sniper04");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ((*f)["CurrentHealthEnemy"], 300) << "difficulty " << difficulty;
    }
}

// --- camera, pits, checkpoints, exit

TEST(LevelPlayRun, WalkingLeftNeverTakesTheCameraLeftOfItsLimit) {
    GameRun run = play("exit.tmx", 9, {R"({"t":7.0,"press":"left"})"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    double heroX = (*first(run.state, "Player"))["position"][0];
    EXPECT_LT(heroX, -5.0) << "the hero walked to the map's left end";
    EXPECT_NEAR(double(run.state["camera"]["position"][0]), 0.29, 1e-4) << "0 + 0.29";
}

TEST(LevelPlayRun, APitCostsALifeAndTheHeroRevivesAtTheLastCheckpoint) {
    GameRun run = play("pit.tmx", 12, {R"({"t":7.0,"press":"right"})"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto checkpoints = run.events("checkpoint");
    ASSERT_EQ(checkpoints.size(), 1u) << "one crossing, then the checkpoint is spent";
    auto lost = run.events("life_lost");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]["CurrentLife"], 4);
    EXPECT_GT(at(lost[0]), at(checkpoints[0]));
    auto revive = run.events("revive");
    ASSERT_EQ(revive.size(), 1u);
    EXPECT_NEAR(at(revive[0]) - at(lost[0]), 1.2, 0.05);
    EXPECT_NEAR(double(revive[0]["x"]), double(checkpoints[0]["x"]), 1e-3);
    EXPECT_NEAR(double(revive[0]["y"]), double(checkpoints[0]["y"]), 1e-3) << "8 above it";
}

TEST(LevelPlayRun, TheLastLifeLostEndsInGameOverWithTheGameFrozen) {
    // Holding right, the hero runs into the pit again after every revive.
    GameRun run = play("pit.tmx", 38, {R"({"t":7.0,"press":"right"})"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto lost = run.events("life_lost");
    ASSERT_EQ(lost.size(), 5u);
    EXPECT_EQ(lost.back()["CurrentLife"], 0);
    EXPECT_EQ(run.events("revive").size(), 4u) << "no revive after the last life";
    auto over = run.events("game_over");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_NEAR(at(over[0]), at(lost.back()), 1e-3);
    bool shown = false;
    for (const json& p : run.events("popup_shown")) shown |= p["name"] == "GameOver";
    EXPECT_TRUE(shown);
    EXPECT_EQ(run.state["timeScale"], 0) << "frozen behind the popup";
    EXPECT_EQ((*fields(first(run.state, "Player"), "PlayerController"))["IsDie"], true);
}

TEST(LevelPlayRun, RunningIntoTheExitCompletesTheLevelAndStoresTheProgress) {
    GameRun run = play("exit.tmx", 13, {R"({"t":7.0,"press":"right"})"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto done = run.events("level_complete");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]["IDLevel"], 5);
    EXPECT_EQ(done[0]["progress"], 6);
    EXPECT_EQ(run.state["prefs"]["0"]["value"], 6) << "Easy's progress in the store";
    EXPECT_EQ(run.state["prefs"]["1"]["value"], 1) << "Normal's untouched";
    EXPECT_TRUE(run.events("life_lost").empty());
}

TEST(LevelPlayRun, APausedGameStillEndsAfterItsSeconds) {
    GameRun run = play("exit.tmx", 3, {R"({"t":1.0,"click":"Canvas/PauseButton"})"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["timeScale"], 0);
    EXPECT_NEAR(double(run.state["time"]), 1.0, 0.05) << "game time stood still";
}

}  // namespace
