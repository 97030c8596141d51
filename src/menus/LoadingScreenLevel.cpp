#include "menus/LoadingScreenLevel.h"

#include "data/DataGameGlobal.h"
#include "menus/HomeController.h"
#include "menus/LoadingDoors.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(LoadingScreenLevel);

namespace {
void release(const std::shared_ptr<AsyncLoad>& op) {
    if (op && !op->isDone()) op->allowSceneActivation = true;
}
}  // namespace

void LoadingScreenLevel::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, DoorRight);
    GUNLINE_FIELD(f, DoorLeft);
    GUNLINE_FIELD(f, Ball);
    GUNLINE_FIELD(f, loadingText);
    GUNLINE_FIELD(f, skeletonsToLoad);
    GUNLINE_FIELD(f, indexCheck);
}

void LoadingScreenLevel::Start() {
    if (engine().scenes().findLoaded("HomeScene")) engine().scenes().unloadScene("HomeScene");
    if (Text* t = loadingText.get()) t->text = "LOADING...";
    if (!DoorRight || !DoorLeft) {
        SwitchScene();
        return;
    }
    LoadingDoors::Open(*DoorRight, *DoorLeft, Ball, [this] { startRoutine(ChangeScene(0)); });
}

Routine LoadingScreenLevel::ChangeScene(float waitTime) {
    co_await wait(waitTime);
    SwitchScene();
}

void LoadingScreenLevel::SwitchScene() {
    // The engine keeps what it has read in its caches, the title's preloads among them: there
    // is nothing to release between scenes.
    SceneManager& scenes = engine().scenes();
    switch (DataGameGlobal::IDScene) {
        case kGamePlayScene:
            release(HomeController::asyncGamePlay);
            scenes.loadScene(kGamePlayScene);
            break;
        case kMenuScene: {
            const auto& menu = HomeController::asyncMain;
            bool held = menu && !menu->isDone();
            release(menu);
            // Without a held load (a run started past the title) the menu is loaded here too,
            // so that the player is never left at the loading screen.
            if (DataGameGlobal::isBackMain || !held)
                scenes.loadScene(kMenuScene);
            else
                startRoutine(LeaveWhenMenuIsIn());
            break;
        }
        case kCutScene:
            scenes.loadScene(kCutScene);
            break;
        default:
            Log::warn("loading screen: no scene to open (IDScene ", DataGameGlobal::IDScene, ")");
            break;
    }
}

Routine LoadingScreenLevel::LeaveWhenMenuIsIn() {
    std::shared_ptr<AsyncLoad> menu = HomeController::asyncMain;
    while (menu && !menu->isDone()) co_await nextFrame();
    if (Scene* own = object().scene()) engine().scenes().unloadScene(own->name());
}

Routine LoadingScreenLevel::OnDoor(float waitTime) {
    co_await wait(waitTime);
    LoadingDoors::Close(DoorRight.get(), DoorLeft.get());
    if (Text* t = loadingText.get()) t->text = "LOADING DONE";
}

}  // namespace gunline
