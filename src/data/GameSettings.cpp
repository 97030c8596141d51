/*
 * Nothing is cached here: a getter asks the preference store anew, so it sees whatever was written
 * last. Volumes are clamped both when written and when read, which keeps the group gains between 0
 * and 1. SetVolume writes one volume and then applies both.
 */
#include "data/GameSettings.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/store/Prefs.h"

namespace gunline {

bool GameSettings::ScreenShake() {
    return Switch(KeyScreenShake);
}
bool GameSettings::PauseOnFocusLoss() {
    return Switch(KeyPauseOnFocusLoss);
}
bool GameSettings::Flashes() {
    return Switch(KeyFlashes);
}
bool GameSettings::Fullscreen() {
    // The explicit false replaces Switch's default, which would turn an absent key on.
    return Switch(KeyFullscreen, false);
}

int GameSettings::MusicVolume() {
    return std::clamp(Prefs::current().getInt(KeyMusicVolume, kMaxVolume), 0, kMaxVolume);
}
int GameSettings::EffectsVolume() {
    return std::clamp(Prefs::current().getInt(KeyEffectsVolume, kMaxVolume), 0, kMaxVolume);
}

void GameSettings::SetVolume(std::string_view key, int percent) {
    Prefs::current().setInt(key, std::clamp(percent, 0, kMaxVolume));
    // This must follow the write, because ApplyVolumes reads the volumes back from the store.
    ApplyVolumes();
}

std::string GameSettings::Language() {
    return Prefs::current().getString(KeyLanguage, "");
}

void GameSettings::SetLanguage(std::string_view code) {
    Prefs::current().setString(KeyLanguage, std::string(code));
}

bool GameSettings::Switch(std::string_view key, bool absent) {
    return Prefs::current().getInt(key, absent ? 1 : 0) != 0;
}

void GameSettings::SetSwitch(std::string_view key, bool on) {
    Prefs::current().setInt(key, on ? 1 : 0);
}

void GameSettings::ApplyVolumes() {
    // The float divisor keeps the fraction: 50 gives 0.5, where int division would give 0.
    AudioListener::setGroupVolume(AudioGroup::Music, MusicVolume() / float(kMaxVolume));
    AudioListener::setGroupVolume(AudioGroup::Effects, EffectsVolume() / float(kMaxVolume));
}

}  // namespace gunline
