/*
 * Answers the "Quit" message: the tap sounds, the preferences are flushed, and then the engine is
 * told to end, so the save precedes the exit.
 */
#include "menus/QuitGame.h"

#include "platform/core/Engine.h"
#include "platform/core/Message.h"
#include "platform/core/Trace.h"
#include "platform/store/Prefs.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(QuitGame);

void QuitGame::describe(FieldVisitor&) {}

void QuitGame::OnMessage(const Message& m) {
    if (m.is("Quit")) Quit();
}

void QuitGame::Quit() {
    SoundController::PlayButtonTap();
    Prefs::current().save();
    trace("quit");
    engine().quit(0);
}

}  // namespace gunline
