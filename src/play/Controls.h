#pragma once
// The game's controls: what the player can do, by keys, game pad, the on-screen buttons, the
// bot and --input scripts alike. Code asks Input for them by this enumeration
// (`Input::get().controlDown(Control::Jump)`); the names are for what reads or writes them as
// text — scripts and recordings ({"press":"jump"}) and the on-screen buttons' "control" field.

#include <array>
#include <string_view>

namespace gunline {

enum class Control { Left, Right, Jump, Shoot, AutoFire, Pause };

/// The names of the controls, in the enumeration's order.
inline constexpr std::array<std::string_view, 6> kControlNames = {"left",  "right",    "jump",
                                                                  "shoot", "autoFire", "pause"};

/// Defines the controls with the engine's input: names, the run axis (left/right), the
/// desktop keys and the game pad buttons.
void RegisterControls();

}  // namespace gunline
