// The camera in the running game: it keeps the hero in the picture whatever pushes it.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

const json* objectNamed(const json& state, const std::string& name) {
    for (const json& o : state["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

TEST(CameraRun, AfterARevivePushedByTroopsTheHeroStaysInThePicture) {
    // Level 1 on Easy with no input: the troops of the start kill the hero once, then push the
    // revived hero to the right while it still faces the way it last looked.
    GameRun run = runGame({"--level", "1", "--difficulty", "0", "--seconds", "30"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.has("revive"));
    const json* hero = objectNamed(run.state, "Player");
    ASSERT_NE(hero, nullptr);
    double heroX = (*hero)["position"][0];
    double cameraX = run.state["camera"]["position"][0];
    double halfWidth = run.state["camera"]["halfWidth"];
    EXPECT_GT(heroX, 5) << "pushed well right of the start";
    EXPECT_LT(std::fabs(heroX - cameraX), halfWidth)
        << "hero at " << heroX << ", camera at " << cameraX;
}

TEST(CameraRun, TheRailCarriesTheMarkersTheHoppingTroopsLeaveTheScreenBy) {
    // A hopping troop that falls behind is gone once it is left of "CheckPosX", or more than
    // 3 below "CheckPosY": both ride with the camera, just outside the picture.
    GameRun run = runGame({"--level", "1", "--frames", "10"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const json& camera = run.state["camera"];
    double left = double(camera["position"][0]) - double(camera["halfWidth"]);
    double bottom = double(camera["position"][1]) - double(camera["halfHeight"]);
    const json* x = objectNamed(run.state, "CheckPosX");
    const json* y = objectNamed(run.state, "CheckPosY");
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ((*x)["path"], "Camera Rig/Main Camera/CheckPosX");
    EXPECT_LT(double((*x)["position"][0]), left - 0.5) << "a troop's width off the left edge";
    EXPECT_GT(double((*x)["position"][0]), left - 2);
    EXPECT_NEAR(double((*y)["position"][1]), bottom, 1e-3) << "the bottom edge";
}

TEST(CameraRun, AHoppingTroopLeftBehindOffTheScreenIsGoneWithoutAKill) {
    // The hero runs past a hopping troop; the troop falls behind and leaves the screen on the
    // left (camera x − 10) between frames 520 and 560.
    std::string map = std::string(GUNLINE_TEST_FIXTURES) + "/scenarios/troop_behind.tmx";
    std::string input = tempDir("troop-behind") + "/input.jsonl";
    std::ofstream(input) << R"({"t":7.0,"press":"right"})"
                            "\n"
                         << R"({"t":7.2,"press":"jump"})"
                            "\n"
                         << R"({"t":7.4,"release":"jump"})"
                            "\n";
    auto troop = [](const GameRun& run) { return objectNamed(run.state, "Ground03(Clone)"); };
    auto play = [&](int frames) {
        return runGame({"--level", "5", "--level-file", map, "--difficulty", "0", "--input", input,
                        "--frames", std::to_string(frames)},
                       true);
    };
    GameRun before = play(520);
    ASSERT_EQ(before.exitCode, 0) << before.stderrText;
    ASSERT_NE(troop(before), nullptr);
    EXPECT_LT(double((*troop(before))["position"][0]),
              double(before.state["camera"]["position"][0]))
        << "behind the hero, on the screen's left half";
    GameRun after = play(560);
    ASSERT_EQ(after.exitCode, 0) << after.stderrText;
    EXPECT_EQ(troop(after), nullptr) << "gone";
    EXPECT_FALSE(after.has("enemy_died")) << "no kill counted";
}

}  // namespace
