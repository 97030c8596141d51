// The engine's start-up, in order. Each step is defined in its part's own file; this list is
// the one place that says which parts start and in what order (and, backwards, how they stop).

#include "platform/app/Startup.h"

namespace gunline {

void startDevice(AppContext& app);
void startPhysics(AppContext& app);
void startTweens(AppContext& app);
void registerSceneFiles(AppContext& app);
void startInput(AppContext& app);
void stopInput(AppContext& app);
void startRenderer(AppContext& app);
void stopRenderer(AppContext& app);
void openStore(AppContext& app);
void saveStore(AppContext& app);
void startSkeletons(AppContext& app);
void openWindow(AppContext& app);
void closeWindow(AppContext& app);
void addSkeletonChecks(AppContext& app);
void addRequiredFieldChecks(AppContext& app);
void startUi(AppContext& app);
void startAudio(AppContext& app);
void checkLevelFile(AppContext& app);

namespace {

const StartupStep kEngineStartup[] = {
    {"device", startDevice},    // language, headless flag
    {"physics", startPhysics},  // the world and the assets' collision matrix
    {"tweens", startTweens},
    {"scene files", registerSceneFiles},        // every scenes/*.json by its build index
    {"input", startInput, stopInput},           // --input script, --record, pads and keys
    {"renderer", startRenderer, stopRenderer},  // --screenshot
    {"store", openStore, saveStore},  // before the game's parts, which read it as they set up
    {"skeletons", startSkeletons},
    {"window", openWindow, closeWindow},  // after the renderer it draws with
    {"skeleton checks", addSkeletonChecks},
    {"required field checks", addRequiredFieldChecks},  // --check-assets: fields the code needs
    {"ui", startUi},
    {"audio", startAudio},
    {"level file", checkLevelFile},  // --level-file must read cleanly before anything runs
};

}  // namespace

StartupList engineStartup() {
    return kEngineStartup;
}

}  // namespace gunline
