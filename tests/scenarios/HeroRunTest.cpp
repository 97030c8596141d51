// The hero in the running game, on a yard with a rock ahead and an enemy shot coming from
// behind: the player runs, picks the machine gun, fires, switches to the shotgun, and is hit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
namespace fs = std::filesystem;

namespace {

/// The game's assets with the hero's yard scene added.
std::string yardAssets() {
    // The order matters: the full assets are copied first and the fixture's scenes laid over them,
    // so the fixture wins where names clash. overwrite_existing is needed for that, as the copy
    // would otherwise fail on a file already there. The source assets are not touched.
    std::string assets = tempDir("hero-assets");
    fs::copy(GUNLINE_SOURCE_ASSETS, assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(std::string(GUNLINE_TEST_FIXTURES) + "/hero/scenes", assets + "/scenes",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return assets;
}

std::string writeInput(const std::string& lines) {
    std::string path = tempDir("hero-input") + "/input.jsonl";
    // The temporary stream is destroyed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path) << lines;
    return path;
}

// Finds the hero by object name, not by path, and returns a pointer into `state`, which must stay
// alive while it is used.
const nlohmann::json* heroFields(const nlohmann::json& state) {
    for (auto& o : state["objects"])
        if (o.value("name", "") == "Hero")
            for (auto& c : o["components"])
                if (c.value("type", "") == "PlayerController") return &c["fields"];
    return nullptr;
}

TEST(HeroRun, RunsFiresSwitchesWeaponAndLosesALifeToAnEnemyShot) {
    // Key 1 picks the machine gun, then the axis is held from 0.1 s to 0.6 s. The tap on shoot
    // lasts 0.05 s, shorter than the gun's cooldown of 0.15 s, so it gives exactly one shot. Key 4
    // then switches weapon without firing. The axis is only 0.2, yet the distance checked below is
    // that of full speed: 0.5 s * 9 = 4.5 units.
    std::string input = writeInput(
        "{\"t\":0.05,\"key\":\"1\",\"down\":true}\n"
        "{\"t\":0.08,\"key\":\"1\",\"down\":false}\n"
        "{\"t\":0.1,\"axis\":0.2}\n"
        "{\"t\":0.6,\"axis\":0}\n"
        "{\"t\":1.0,\"press\":\"shoot\"}\n"
        "{\"t\":1.05,\"release\":\"shoot\"}\n"
        "{\"t\":1.3,\"key\":\"4\",\"down\":true}\n"
        "{\"t\":1.35,\"key\":\"4\",\"down\":false}\n");
    GameRun run = runGame(
        {"--assets", yardAssets(), "--scene", "Hero Yard", "--seconds", "4", "--input", input},
        true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    auto shots = run.events("shot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]["IDBullet"], 1);
    // Half a second at 9 units/s from x = 0, the muzzle 0.9 ahead.
    EXPECT_NEAR(shots[0]["x"].get<double>(), 4.5 + 0.9, 0.25);

    bool heard = false;
    for (auto& s : run.events("sound")) heard |= s["clip"] == "fx_gun01";
    EXPECT_TRUE(heard) << "the machine gun's shot on the effects source";

    auto hits = run.events("hit");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0]["target"], "Rock");
    EXPECT_EQ(hits[0]["amount"], 10) << "hero 1's machine gun deals 10";
    // The rock starts with 115 hit points, so the first hit leaves 105.
    EXPECT_EQ(hits[0]["hp"], 115 - 10);

    std::vector<int> weapons;
    for (auto& w : run.events("weapon")) weapons.push_back(w["IDBullet"]);
    // At least two, because the revive after the enemy's shot equips the hero's own weapon again
    // and can add a third event.
    ASSERT_GE(weapons.size(), 2u);
    EXPECT_EQ(weapons[0], 1);
    EXPECT_EQ(weapons[1], 4);

    auto lost = run.events("life_lost");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]["CurrentLife"], 4);
    EXPECT_TRUE(run.has("revive"));

    const nlohmann::json* hero = heroFields(run.state);
    // The event above tells of the moment of the loss; the dumped fields show that the life is
    // still gone at the end of the run and that the hero is alive again.
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ((*hero)["CurrentLife"], 4);
    EXPECT_EQ((*hero)["IsDie"], false) << "revived";
}

}  // namespace
