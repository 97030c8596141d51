#pragma once
// GameSettings: the player's settings, kept in the preference store next to the game's records
// under keys of our own, and read from the store each time they are asked for, so that the
// settings screen only has to write the keys. The switches are on until the player turns them
// off; full screen is off until turned on; the volumes are percentages, 100 when absent.

#include <string>
#include <string_view>

namespace gunline {

struct GameSettings {
    static constexpr std::string_view KeyScreenShake = "SettingScreenShake";
    static constexpr std::string_view KeyPauseOnFocusLoss = "SettingPauseOnFocusLoss";
    static constexpr std::string_view KeyFlashes = "SettingFlashes";
    static constexpr std::string_view KeyFullscreen = "SettingFullscreen";
    static constexpr std::string_view KeyMusicVolume = "SettingMusicVolume";
    static constexpr std::string_view KeyEffectsVolume = "SettingEffectsVolume";
    static constexpr std::string_view KeyLanguage = "SettingLanguage";
    /// Key bindings: "SettingKey_" + control name + "_" + slot (1 or 2); an empty text is a
    /// slot the player cleared.
    static constexpr std::string_view KeyBindingPrefix = "SettingKey_";

    static constexpr int kMaxVolume = 100;  ///< percent

    /// The camera shakes on explosions and heavy hits.
    static bool ScreenShake();
    /// A level pauses itself when the window loses focus.
    static bool PauseOnFocusLoss();
    /// Hit flashes (the red or white flash of a hit target).
    static bool Flashes();
    /// The game starts full screen (F11 switches for this run only).
    static bool Fullscreen();
    /// Music and effects volume, 0–100 (a stored value outside is clamped).
    static int MusicVolume();
    static int EffectsVolume();
    static void SetVolume(std::string_view key, int percent);
    /// The language of the texts that have translations: a code with texts of its own ("pt"),
    /// or empty for the system's language.
    static std::string Language();
    static void SetLanguage(std::string_view code);

    /// A switch stored as an int, 0 off and anything else on; `absent` when the key is absent.
    static bool Switch(std::string_view key, bool absent = true);
    static void SetSwitch(std::string_view key, bool on);

    /// Applies the stored volumes to the mixer (music and effects groups).
    static void ApplyVolumes();
};

}  // namespace gunline
