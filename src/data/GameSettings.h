#pragma once
// GameSettings: the player's switches, read from the preference store each time they are
// asked for, so that a settings screen only has to write the keys. Every switch is on until
// the player turns it off.

#include <string_view>

namespace gunline {

struct GameSettings {
    static constexpr std::string_view KeyScreenShake = "SettingScreenShake";
    static constexpr std::string_view KeyPauseOnFocusLoss = "SettingPauseOnFocusLoss";

    /// The camera shakes on explosions and heavy hits.
    static bool ScreenShake();
    /// A level pauses itself when the window loses focus.
    static bool PauseOnFocusLoss();

    /// A switch stored as an int, 0 off and anything else on; on when the key is absent.
    static bool Switch(std::string_view key);
    static void SetSwitch(std::string_view key, bool on);
};

}  // namespace gunline
