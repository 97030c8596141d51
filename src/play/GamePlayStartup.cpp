// The command line of a run that goes straight into a level: --level N acts as choosing level N
// on level select, --difficulty and --hero as the menu's choices.

#include "data/DataGameGlobal.h"
#include "play/GameController.h"
#include "platform/app/Backend.h"
#include "platform/app/Startup.h"

namespace gunline {
namespace {

const StartupHook gamePlayHook(110, [](AppContext& app) {
    app.claim("--level");
    app.claim("--difficulty");
    app.claim("--hero");
    const Options& o = app.options;
    if (o.level) {
        DataGameGlobal::IDLevel = o.level;
        DataGameGlobal::IsUserSelectLevel = true;
    }
    if (o.difficulty >= 0) DataGameGlobal::DifficultLevel = o.difficulty;
    if (o.hero >= 0) DataGameGlobal::IDCharacter = o.hero;
    // Without a window there is no menu to go back to, and a test wants the failure.
    GameController::QuitOnLevelError = app.backend.headless();
});

}  // namespace
}  // namespace gunline
