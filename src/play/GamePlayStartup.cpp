// The command line of a run that goes straight into a level: --level N acts as choosing level N
// on level select, --difficulty and --hero as the menu's choices. Without it the game starts at
// the title.

#include "data/DataGameGlobal.h"
#include "platform/app/Backend.h"
#include "platform/app/Startup.h"
#include "platform/assets/AssetCheck.h"
#include "platform/assets/LevelBuilder.h"
#include "platform/assets/TiledMap.h"
#include "platform/assets/TmxReader.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "play/GameController.h"
#include "play/LevelChecks.h"

namespace gunline {

void readLevelOptions(AppContext& app) {
    app.claim("--level");
    app.claim("--difficulty");
    app.claim("--hero");
    const Options& o = app.options;
    // A map given alone plays as level 1, straight away.
    const int level = o.level ? o.level : !o.levelFile.empty() ? 1 : 0;
    if (level) {
        DataGameGlobal::IDLevel = level;
        DataGameGlobal::IsUserSelectLevel = true;
    }
    if (o.difficulty >= 0) DataGameGlobal::DifficultLevel = o.difficulty;
    if (o.hero >= 0) DataGameGlobal::IDCharacter = o.hero;
    // Without a window there is no menu to go back to, and a test wants the failure.
    GameController::QuitOnLevelError = app.backend.headless();

    // The scenes the game addresses by build index; the cut scene's name is the content's.
    AssetCheck::requireScenes({"HomeScene", "MainScene", "GamePlay", "LoadingScene", ""});
    // A bare title where the content has none (a folder of test scenes).
    if (app.engine.scenes().indexOf("HomeScene") < 0 && app.engine.scenes().nameOf(0).empty())
        app.engine.scenes().registerScene("HomeScene", 0, [](Scene&) {});
    app.startScene = level ? "GamePlay" : "HomeScene";
    // What the level maker should know about the map before playing it.
    if (!o.levelFile.empty() && !o.checkAssets && app.fatalError.empty()) {
        try {
            // The map as the start-up check read it: a map given is read once.
            const TiledMap* held = LevelBuilder::levelFileMap();
            LevelChecks::Result r =
                held ? LevelChecks::Check(*held, o.levelFile)
                     : LevelChecks::Check(TmxReader::readFile(o.levelFile), o.levelFile);
            for (const std::string& line : r.errors) Log::warn(line);
            for (const std::string& line : r.warnings) Log::warn(line);
        } catch (const std::exception&) {
            // The level file check has said what is wrong with it.
        }
    }
}
}  // namespace gunline
