#include "play/PauseMenu.h"

#include "data/DataGameGlobal.h"
#include "platform/core/Engine.h"
#include "platform/core/Message.h"
#include "platform/core/Trace.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(PauseMenu);

void PauseMenu::describe(FieldVisitor&) {}

void PauseMenu::OnMessage(const Message& m) {
    if (m.is("OnClickRestartLevel")) OnClickRestartLevel();
}

void PauseMenu::OnClickRestartLevel() {
    SoundController::PlayButtonTap();
    gameClock().setTimeScale(1);
    // The level build keeps a chosen level: the one in play, not the stored progress.
    DataGameGlobal::IsUserSelectLevel = true;
    DataGameGlobal::IsComplete = false;
    DataGameGlobal::IDScene = 2;
    trace("level_restart").add("IDLevel", DataGameGlobal::IDLevel);
    engine().scenes().loadScene("LoadingScene");
}

}  // namespace gunline
