#include "data/GameSettings.h"

#include "platform/store/Prefs.h"

namespace gunline {

bool GameSettings::ScreenShake() {
    return Switch(KeyScreenShake);
}
bool GameSettings::PauseOnFocusLoss() {
    return Switch(KeyPauseOnFocusLoss);
}

bool GameSettings::Switch(std::string_view key) {
    return Prefs::current().getInt(key, 1) != 0;
}

void GameSettings::SetSwitch(std::string_view key, bool on) {
    Prefs::current().setInt(key, on ? 1 : 0);
}

}  // namespace gunline
