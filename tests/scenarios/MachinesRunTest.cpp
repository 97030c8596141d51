// The machines in whole runs of small maps (tests/fixtures/machines): the autoplayer fights its
// way past a turret, a fixed gunner and a flame vent to the exit, and an acid pool takes every
// life so that the next hit ends the game.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

// Plays small machine maps as level 5 on Easy and judges the runs by their event logs: one fought
// by the bot, one steered by a short script into acid. The third test skips the shared helper,
// because it reads collider sizes from the final state and so has to ask for that state itself.
std::string mapFile(const std::string& name) {
    return std::string(GUNLINE_TEST_FIXTURES) + "/machines/" + name;
}

GameRun play(const std::string& map, double seconds, std::vector<std::string> extra) {
    std::vector<std::string> args{"--level",      "5", "--level-file", mapFile(map),
                                  "--difficulty", "0", "--seconds",    std::to_string(seconds)};
    // The extra arguments choose who plays: --bot, or --input with a script.
    args.insert(args.end(), extra.begin(), extra.end());
    return runGame(args);
}

}  // namespace

TEST(MachinesRun, TheBotBeatsATurretAGunnerAndAVentAndEachLeavesItsCoins) {
    GameRun run = play("run.tmx", 40, {"--bot"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // A set, as the order of the kills is left open; a machine missing or an unexpected enemy
    // still fails.
    std::set<std::string> died;
    for (const json& e : run.events("enemy_died")) died.insert(e["name"]);
    EXPECT_EQ(died,
              (std::set<std::string>{"Machine01(Clone)", "Unmove01(Clone)", "Machine02(Clone)"}));
    EXPECT_GE(run.events("coin").size(), 3u) << "the wrecks' coins were picked up";
    auto result = run.events("mission_result");
    ASSERT_EQ(result.size(), 1u) << "the exit was reached";
    EXPECT_TRUE(run.has("level_complete"));
}

TEST(MachinesRun, AcidTakesEveryLifeAndTheNextHitEndsTheGame) {
    std::string in = tempDir("machines-input") + "/input.jsonl";
    // The stream is a temporary, closed at the end of the statement and so complete before the
    // game reads it. Right is held for 1.1 s.
    std::ofstream(in) << R"({"t":6.5,"press":"right"})"
                      << "\n"
                      << R"({"t":7.6,"release":"right"})"
                      << "\n";
    GameRun run = play("trap.tmx", 14, {"--input", in});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto lost = run.events("life_lost");
    ASSERT_EQ(lost.size(), 1u);
    // 5 - 10 would be -5; the count has to stop at 0, in a single event.
    EXPECT_EQ(lost[0]["CurrentLife"], 0)
        << "10 taken from 5, without a death, and no life count below 0";
    EXPECT_FALSE(run.events("enemy_shot").empty());
    auto over = run.events("game_over");
    ASSERT_EQ(over.size(), 1u) << "the turret's first hit ends it";
    EXPECT_GT(over[0]["t"].get<double>(), lost[0]["t"].get<double>());
    // With no lives left the game must end without bringing the hero back.
    EXPECT_FALSE(run.has("revive"));
}

TEST(MachinesRun, HazardsPlacedByClassKeepTheReachOfTheirArt) {
    // Two frames are enough, since only the colliders of the built level are read.
    GameRun run =
        runGame({"--level", "5", "--level-file", mapFile("gallery.tmx"), "--frames", "2"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Drawn as 1 × 1 (and 3 × 0.5) rectangles in the map.
    const std::pair<const char*, std::vector<float>> expected[] = {{"ElectricEnemy", {0.45f, 2.8f}},
                                                                   {"SpikeEnemy", {1.1f, 0.75f}},
                                                                   {"TrapEnemy", {2.8f, 0.5f}}};
    for (const auto& [name, size] : expected) {
        const json* box = nullptr;
        // Keeps the last BoxCollider found under the name; null afterwards means that the object
        // or its collider is missing.
        for (const json& o : run.state["objects"])
            if (o.value("name", "") == name)
                for (const json& c : o["components"])
                    if (c.value("type", "") == "BoxCollider") box = &c["fields"];
        ASSERT_NE(box, nullptr) << name;
        // The sizes must differ from the drawn rectangles: ElectricEnemy is drawn 1 wide and 1
        // high but must be 0.45 by 2.8.
        EXPECT_NEAR((*box)["size"][0].get<float>(), size[0], 1e-4) << name;
        EXPECT_NEAR((*box)["size"][1].get<float>(), size[1], 1e-4) << name;
    }
}
