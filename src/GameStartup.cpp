// The game's start-up, in order, after the engine's (platform/app/EngineStartup.cpp). Each step
// is defined in its part's own file; a new part that must set something up when the program
// starts gets a line here, in the list of its layer, where its order says.

#include "GameStartup.h"

#include "platform/app/App.h"

namespace gunline {

// The game's parts.
void addGameDataToState(AppContext& app);   // data/DataGameGlobal.cpp
void prepareRecords(AppContext& app);       // data/FirstStartSetup.cpp
void readLevelOptions(AppContext& app);     // play/GamePlayStartup.cpp
void applyStoredSettings(AppContext& app);  // menus/SettingsMenu.cpp
// The tools.
void startBot(AppContext& app);           // play/AutoPlayer.cpp
void registerDemoScene(AppContext& app);  // tools/DemoScene.cpp
void runAssetCheck(AppContext& app);      // platform/assets/AssetCheck.cpp

namespace {

const StartupStep kGameStartup[] = {
    {"game data in --state", addGameDataToState},
    {"first start and saved records", prepareRecords},    // the store is open by now
    {"settings", applyStoredSettings},                    // volumes, keys, full screen
    {"--level, --difficulty, --hero", readLevelOptions},  // and the start scene
};

const StartupStep kToolsStartup[] = {
    {"bot", startBot},  // --bot
    {"demo scene", registerDemoScene},
    {"asset check", runAssetCheck},  // --check-assets: last, once everything has registered
};

}  // namespace

StartupLayers gameStartup() {
    return {kGameStartup, kToolsStartup};
}

int runGame(const Options& options) {
    return runApp(options, gameStartup());
}

}  // namespace gunline
