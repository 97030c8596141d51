// The gameplay scene as a player meets it: the level chosen, the stage intro, the hero's spawn
// and first seconds, the buttons, and a level that cannot be built.

#include <gtest/gtest.h>

#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

// Level 5's slot played with a plain stand-in map (a run with troops, gaps and an exit), so that
// these runs keep their ground and gaps whatever the real level 5 becomes.
const std::string kStandIn = std::string(GUNLINE_TEST_FIXTURES) + "/standin/level05.tmx";

const json* object(const json& state, const std::string& path) {
    for (const json& o : state["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

TEST(GamePlayIntro, TheHeroSpawnsAfterTheDoorsAndIsInvulnerableForTwoSeconds) {
    GameRun run = runGame({"--level", "5", "--level-file", kStandIn, "--seconds", "7"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto built = run.events("level_built");
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]["IDLevel"], 5);
    EXPECT_EQ(built[0]["IDStage"], 1);
    EXPECT_EQ(built[0]["LevelOfStage"], 5);

    // Panel down 1 s, doors open for 1.5 s, close in 0.5 s, panel up 1 s: the spawn at 4 s.
    // The marker's landing gives the place (the hero reports hero_ready when it wakes).
    std::vector<json> spawned;
    for (const json& e : run.events("hero_spawned"))
        if (e.contains("x")) spawned.push_back(e);
    ASSERT_EQ(spawned.size(), 1u);
    double spawnAt = spawned[0]["t"];
    EXPECT_NEAR(spawnAt, 4.0, 0.05);
    auto control = run.events("control_given");
    ASSERT_EQ(control.size(), 1u);
    EXPECT_NEAR(double(control[0]["t"]) - spawnAt, 2.3, 0.05);

    const json* hero = object(run.state, "Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ((*hero)["active"], true);
    EXPECT_EQ((*hero)["layer"], "NoDie") << "7 s is within its first 2 s";
    EXPECT_NEAR(double((*hero)["position"][0]), double(spawned[0]["x"]), 1e-3);
    // Put one unit above the ground at 2, it drops onto its feet (its box reaches 0.9 below).
    EXPECT_NEAR(double((*hero)["position"][1]), 2.9, 0.05) << "standing on the ground at 2";

    const json* lock0 = object(run.state, "level05/Markers/Lock0");
    ASSERT_NE(lock0, nullptr);
    EXPECT_NEAR(double((*lock0)["position"][0]), -1280.0 / 720.0 * 5 + 0.8, 1e-3);

    GameRun later = runGame({"--level", "5", "--level-file", kStandIn, "--seconds", "8.5"}, true);
    EXPECT_EQ((*object(later.state, "Player"))["layer"], "Player");
}

TEST(GamePlayIntro, ControlAndTheHerosLayerComeToTheFrameAfterTheBuild) {
    // The build's frame counts as time 0 of the intro: the spawn 4 s later, control at 6.3 s
    // and "Player" at 8.3 s, each on the frame that reaches its time and not a frame before.
    GameRun run = runGame({"--level", "5", "--level-file", kStandIn, "--frames", "498"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    double built = run.events("level_built").at(0)["t"];
    EXPECT_NEAR(double(run.events("hero_spawned").at(0)["t"]) - built, 4.0, 1e-3);
    EXPECT_NEAR(double(run.events("control_given").at(0)["t"]) - built, 6.3, 1e-3);
    EXPECT_NEAR(double(run.state["time"]) - built, 8.3 - 1.0 / 60, 1e-3);
    EXPECT_EQ((*object(run.state, "Player"))["layer"], "NoDie") << "a frame before 8.3 s";
    GameRun next = runGame({"--level", "5", "--level-file", kStandIn, "--frames", "499"}, true);
    EXPECT_EQ((*object(next.state, "Player"))["layer"], "Player") << "at 8.3 s";
}

const json* component(const json& object, const std::string& type) {
    for (const json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

TEST(GamePlayIntro, TheRealHeroTakesControlAndRunsRightOnAStandInLevel) {
    std::string dir = tempDir("gameplay-run");
    std::string input = dir + "/input.jsonl";
    // Control comes at 6.3 s; the run lasts two seconds.
    std::ofstream(input) << R"({"t":7.0,"press":"right"})"
                         << "\n"
                         << R"({"t":9.0,"release":"right"})"
                         << "\n";
    GameRun run = runGame(
        {"--level", "5", "--level-file", kStandIn, "--seconds", "12", "--input", input}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    for (const char* ev : {"level_built", "hero_spawned", "control_given"})
        EXPECT_TRUE(run.has(ev)) << ev;
    EXPECT_GT(run.events("level_built")[0]["enemies"].get<int>(), 0) << "the troops are live";

    std::vector<json> spawned;
    for (const json& e : run.events("hero_spawned"))
        if (e.contains("x")) spawned.push_back(e);
    ASSERT_EQ(spawned.size(), 1u);

    const json* hero = object(run.state, "Player");
    ASSERT_NE(hero, nullptr);
    const json* pc = component(*hero, "PlayerController");
    ASSERT_NE(pc, nullptr) << "the scene's hero is the real one";
    EXPECT_EQ((*pc)["fields"]["IsDie"], false);
    EXPECT_EQ((*pc)["fields"]["CurrentLife"], 5);
    // Two seconds at full run speed (9 units/s) less the start: well past 10 units.
    EXPECT_GT(double((*hero)["position"][0]) - double(spawned[0]["x"]), 10.0);
}

TEST(GamePlayIntro, RunningIntoTheFirstGapCostsALifeAndTheHeroComesBack) {
    std::string dir = tempDir("gameplay-gap");
    std::string input = dir + "/input.jsonl";
    std::ofstream(input) << R"({"t":7.0,"press":"right"})"
                         << "\n";
    GameRun run = runGame(
        {"--level", "5", "--level-file", kStandIn, "--seconds", "14", "--input", input}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto lost = run.events("life_lost");
    ASSERT_FALSE(lost.empty()) << "the hero neither clings to the gap's wall nor falls for ever";
    EXPECT_EQ(lost[0]["CurrentLife"], 4);
    EXPECT_TRUE(run.has("revive"));
}

TEST(GamePlayIntro, TheStoredProgressChoosesTheLevelUnlessOneIsGiven) {
    std::string dir = tempDir("gameplay-progress");
    std::string prefs = dir + "/prefs.json";
    std::ofstream(prefs) << R"({"1": 16})";
    GameRun run =
        runGame({"--scene", "GamePlay", "--difficulty", "1", "--prefs", prefs, "--frames", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto built = run.events("level_built");
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]["IDLevel"], 16);
    EXPECT_EQ(built[0]["IDStage"], 2);
    EXPECT_EQ(built[0]["LevelOfStage"], 1);

    GameRun last = runGame({"--level", "45", "--frames", "3"});
    auto b45 = last.events("level_built");
    ASSERT_EQ(b45.size(), 1u);
    EXPECT_EQ(b45[0]["IDStage"], 3);
    EXPECT_EQ(b45[0]["LevelOfStage"], 15);
}

TEST(GamePlayIntro, PauseShowsItsPopupFreezesTimeAndTaps) {
    std::string dir = tempDir("gameplay-pause");
    std::string input = dir + "/input.jsonl";
    std::ofstream(input) << R"({"t":1.0,"click":"Canvas/PauseButton"})"
                         << "\n";
    GameRun run = runGame({"--level", "6", "--input", input, "--frames", "90"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto shown = run.events("popup_shown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["name"], "PausePopup");
    EXPECT_EQ(run.state["timeScale"], 0);
    int taps = 0;
    for (const json& s : run.events("sound"))
        taps += s["clip"] == "fx_button_tap" && double(s["t"]) >= 1.0;
    EXPECT_EQ(taps, 1);
}

TEST(GamePlayIntro, ALevelWithoutItsAnchorsEndsTheRunNamingTheFile) {
    GameRun run = runGame({"--level", "5", "--level-file", kStandIn, "--level-file",
                           std::string(GUNLINE_TEST_FIXTURES) + "/play/levels/noanchor.tmx",
                           "--frames", "5"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.stderrText.find("noanchor.tmx"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("Lock0"), std::string::npos) << run.stderrText;
    EXPECT_FALSE(run.has("hero_spawned"));
}

}  // namespace
