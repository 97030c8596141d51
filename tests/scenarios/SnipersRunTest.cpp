// Gunmen in the running game: two on posts watch the floor below them, where a runner stands.
// The run ends with their shots in flight and a shield up, and the game still exits cleanly.

#include <gtest/gtest.h>

#include <filesystem>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
namespace fs = std::filesystem;

namespace {

/// The game's assets with the sniper range added.
std::string rangeAssets() {
    std::string assets = tempDir("snipers-assets");
    fs::copy(GUNLINE_SOURCE_ASSETS, assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(std::string(GUNLINE_TEST_FIXTURES) + "/snipers/scenes", assets + "/scenes",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return assets;
}

const nlohmann::json* objectNamed(const nlohmann::json& state, const std::string& name) {
    for (auto& o : state["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

TEST(SnipersRun, GunmenOnPostsShootAtTheRunnerBelowAndTheGameExitsWithShotsInFlight) {
    GameRun run =
        runGame({"--assets", rangeAssets(), "--scene", "Sniper Range", "--seconds", "3.4"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    // Their first tick comes before the runner is seen; the next, 2 s later, shoots.
    auto shots = run.events("enemy_shot");
    ASSERT_EQ(shots.size(), 2u);
    for (auto& s : shots) {
        EXPECT_NEAR(s["t"].get<double>(), 2.33, 0.05) << s.dump();
        EXPECT_NEAR(s["y"].get<double>(), 4.3, 1e-3) << "over the runner's head";
        // A runner that is not the game's hero is seen but not faced: the look stays on −x.
        EXPECT_EQ(s["dx"], -10) << s.dump();
    }
    int shotSounds = 0;
    for (auto& e : run.events("sound")) shotSounds += e["clip"] == "fx_sniper_shot";
    EXPECT_EQ(shotSounds, 2);

    const nlohmann::json* shield = objectNamed(run.state, "Shield");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->value("active", false), true) << "raised after the shielded gunman's shot";
}

}  // namespace
