// --check-assets on what the code needs filled: a scene or template that leaves such a field
// empty is reported with its file, the object and the field, and the run fails; the game's own
// assets fill every one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

TEST(RequiredFieldsCheck, TheGamesAssetsFillEveryFieldTheCodeNeeds) {
    GameRun run = runGame({"--check-assets"});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("is empty"), std::string::npos) << run.stderrText;
}

TEST(RequiredFieldsCheck, AnEmptiedSceneFieldAndALoneTemplatesAreReported) {
    const fs::path assets = tempDir("required-fields");
    fs::copy(GUNLINE_SOURCE_ASSETS, assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The gameplay scene without its weapon icons and without the hero's camera lock.
    fs::path scene = assets / "scenes/GamePlay.json";
    json doc = json::parse(std::ifstream(scene));
    for (json& o : doc["objects"]) {
        if (o.value("name", "") == "GameController")
            for (json& c : o["components"])
                if (c["type"] == "GameController") c.erase("listSprGun");
        if (o.value("name", "") == "Player")
            for (json& c : o["overrides"])
                if (c["type"] == "PlayerController") c.erase("lockCamera");
    }
    std::ofstream(scene) << doc.dump(1);
    // A template that no scene places, with a controller that has nothing filled.
    std::ofstream(assets / "templates/Lone Controller.json")
        << R"({"name": "Lone Controller", "components": [{"type": "GameController"}]})";

    GameRun run = runGame({"--check-assets", "--assets", assets.string()});
    EXPECT_EQ(run.exitCode, 1);
    for (const char* line :
         {"scenes/GamePlay.json: GameController: GameController.listSprGun is empty (the game "
          "needs it)",
          "scenes/GamePlay.json: Player: PlayerController.lockCamera is empty (the game needs it)",
          "templates/Lone Controller.json: Lone Controller: GameController.listSprGun is empty"})
        EXPECT_NE(run.stderrText.find(line), std::string::npos) << line << "\n" << run.stderrText;
    EXPECT_EQ(run.stderrText.find("PlayerController.CharacterGold"), std::string::npos)
        << "the hero's template fills its flash";
}

}  // namespace
