#include "play/PauseControl.h"

#include "data/GameSettings.h"
#include "menus/SettingsMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldJson.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "play/Controls.h"
#include "play/GameController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(PauseControl);

void PauseControl::describe(FieldVisitor&) {}

bool PauseControl::PausePopupOpen() {
    GameController* gc = GameController::Instance;
    SceneObject* popup = gc ? gc->pausePopup.get() : nullptr;
    return popup && popup->activeSelf();
}

bool PauseControl::InPlay() {
    // A frozen or slowed clock means another screen holds the level (shop, game over, the
    // completion popup, the game-over slow motion); pausing on top of it would undo its freeze.
    return GameController::Instance && !PausePopupOpen() && gameClock().timeScale() == 1.0f;
}

void PauseControl::Update() {
    // A pad unplugged in the middle of play pauses, as losing the window's focus does.
    if (Input::get().padLost() && InPlay()) {
        GameController::Instance->OnClickPauseBtn();
        return;
    }
    if (!Input::get().controlDown(Control::Pause) || SettingsMenu::HoldsKeys()) return;
    GameController* gc = GameController::Instance;
    if (!gc) return;
    if (PausePopupOpen())
        gc->OnClickContinueBtn();
    else if (InPlay())
        gc->OnClickPauseBtn();
}

void PauseControl::OnApplicationFocus(bool focus) {
    if (!focus && InPlay() && GameSettings::PauseOnFocusLoss())
        GameController::Instance->OnClickPauseBtn();
}

}  // namespace gunline
