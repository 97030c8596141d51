#pragma once
// KeyBindings: the keys the player chose for the controls, two slots a control (a key and an
// alternative), stored with the settings (GameSettings::KeyBindingPrefix) and handed to Input.
// A slot never stored holds the control's default key; a key already used by a slot of any
// control is refused, so that one key never does two things.

#include <array>
#include <string>
#include <string_view>

#include "play/Controls.h"

namespace gunline {

struct KeyBindings {
    static constexpr int kSlots = 2;
    using Slots = std::array<std::string, kSlots>;

    /// The control's default keys (Controls.cpp), "" where it has fewer than two.
    static Slots Defaults(Control c);
    /// The keys the control has now: stored slots, defaults where nothing is stored.
    static Slots Of(Control c);

    struct Answer {
        bool bound = false;
        std::string refusal;  ///< why not, as the settings screen shows it
    };
    /// Binds `key` to slot 0 or 1 of `c` and stores it. Refused for a key any slot already has
    /// (naming the control that has it), a pad button, and the keys the window keeps (F11).
    static Answer Bind(Control c, int slot, std::string_view key);
    /// Empties a slot (a control keeps working through the pad and the on-screen buttons).
    static void Clear(Control c, int slot);
    /// Every slot back to its default; the stored slots are removed.
    static void ResetToDefaults();
    /// Hands the keys of every control to Input.
    static void Apply();

    /// The control's name on the settings screen ("RUN LEFT").
    static std::string_view DisplayName(Control c);
    /// The pad buttons of the control as the settings screen shows them ("A", "X / B").
    static std::string PadButtons(Control c);
    /// The store key of a slot ("SettingKey_jump_1").
    static std::string StoreKey(Control c, int slot);
};

}  // namespace gunline
