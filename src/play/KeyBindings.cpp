/*
 * Merges the player's stored keys with the defaults and hands the result to Input. Of is the one
 * reader of the store: Bind checks a new key against it, and Apply builds the full list from it.
 * Bind, Clear and ResetToDefaults therefore change the store first, save it and call Apply last,
 * so that Input gets the new state.
 */
#include "play/KeyBindings.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "data/GameSettings.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"

namespace gunline {

namespace {

constexpr int index(Control c) {
    return static_cast<int>(c);
}

// The conflict check, the reset and the hand-over to Input all walk this list; a control left out
// of it would be skipped by them.
constexpr std::array<Control, 6> kAll = {Control::Left,  Control::Right,    Control::Jump,
                                         Control::Shoot, Control::AutoFire, Control::Pause};

// Ignores case, so "a" and "A" are one key. The sizes are compared first because std::equal reads
// as many characters from b as a has.
bool sameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

const char* padButtonName(PadButton b) {
    switch (b) {
        case PadButton::A:
            return "A";
        case PadButton::B:
            return "B";
        case PadButton::X:
            return "X";
        case PadButton::Y:
            return "Y";
        case PadButton::Start:
            return "Start";
        case PadButton::Back:
            return "Back";
        case PadButton::DpadUp:
            return "D-pad Up";
        case PadButton::DpadDown:
            return "D-pad Down";
        case PadButton::DpadLeft:
            return "D-pad Left";
        case PadButton::DpadRight:
            return "D-pad Right";
        case PadButton::LeftShoulder:
            return "LB";
        case PadButton::RightShoulder:
            return "RB";
        default:
            return "?";
    }
}

}  // namespace

// Slots count from 0 in code and from 1 in the store: slot 0 ends in _1.
std::string KeyBindings::StoreKey(Control c, int slot) {
    return std::string(GameSettings::KeyBindingPrefix) + std::string(kControlNames[index(c)]) +
           "_" + std::to_string(slot + 1);
}

KeyBindings::Slots KeyBindings::Defaults(Control c) {
    Slots out;
    int n = 0;
    // Keys fill the slots in table order; a third default for a control is dropped.
    for (const auto& [key, control] : Input::defaultKeys())
        if (control == index(c) && n < kSlots) out[static_cast<size_t>(n++)] = key;
    return out;
}

KeyBindings::Slots KeyBindings::Of(Control c) {
    Slots out = Defaults(c);
    Prefs& prefs = Prefs::current();
    for (int s = 0; s < kSlots; ++s) {
        std::string key = StoreKey(c, s);
        // The entry's presence decides, not its content, so a slot emptied by Clear does not fall
        // back to its default.
        if (prefs.hasKey(key)) out[static_cast<size_t>(s)] = prefs.getString(key);
    }
    return out;
}

KeyBindings::Answer KeyBindings::Bind(Control c, int slot, std::string_view key) {
    // These cases come back unbound and with no text to show.
    if (slot < 0 || slot >= kSlots || key.empty()) return {};
    if (key.rfind("Pad ", 0) == 0) return {false, "Pad buttons cannot be changed"};
    if (sameKey(key, "F11")) return {false, "F11 switches full screen"};
    for (Control other : kAll) {
        // Of includes defaults that were never stored, so those keys are refused too, as is a key
        // in the other slot of the same control.
        Slots keys = Of(other);
        for (int s = 0; s < kSlots; ++s) {
            if (!sameKey(keys[static_cast<size_t>(s)], key)) continue;
            // Binding a slot to the key it already has succeeds without a write.
            if (other == c && s == slot) return {true, {}};
            std::string refusal =
                std::string(key) + " is already used for " + std::string(DisplayName(other));
            trace("key_refused")
                .add("control", std::string(kControlNames[index(c)]))
                .add("key", std::string(key))
                .add("usedBy", std::string(kControlNames[index(other)]));
            return {false, refusal};
        }
    }
    Prefs::current().setString(StoreKey(c, slot), std::string(key));
    Prefs::current().save();
    Apply();
    trace("key_bound")
        .add("control", std::string(kControlNames[index(c)]))
        .add("slot", slot + 1)
        .add("key", std::string(key));
    return {true, {}};
}

void KeyBindings::Clear(Control c, int slot) {
    if (slot < 0 || slot >= kSlots) return;
    Prefs::current().setString(StoreKey(c, slot), "");
    Prefs::current().save();
    Apply();
}

void KeyBindings::ResetToDefaults() {
    Prefs& prefs = Prefs::current();
    // Deleting the entries, rather than storing the default keys, lets Of fall back to the table
    // of defaults.
    for (Control c : kAll)
        for (int s = 0; s < kSlots; ++s) prefs.deleteKey(StoreKey(c, s));
    prefs.save();
    Apply();
    trace("keys_reset");
}

void KeyBindings::Apply() {
    std::vector<std::pair<std::string, int>> bindings;
    for (Control c : kAll) {
        const Slots keys = Of(c);
        for (const std::string& key : keys)
            if (!key.empty()) bindings.emplace_back(key, index(c));
    }
    Input::get().setKeyBindings(bindings);
}

std::string_view KeyBindings::DisplayName(Control c) {
    // Indexed by the control's value, so the order must follow the Control enum.
    static constexpr std::array<std::string_view, 6> kNames = {"RUN LEFT", "RUN RIGHT", "JUMP",
                                                               "FIRE",     "AUTO-FIRE", "PAUSE"};
    return kNames[static_cast<size_t>(index(c))];
}

std::string KeyBindings::PadButtons(Control c) {
    std::string out;
    for (const auto& [button, control] : Input::padButtons()) {
        if (control != index(c)) continue;
        if (!out.empty()) out += " / ";
        out += padButtonName(button);
    }
    return out.empty() ? "-" : out;
}

}  // namespace gunline
