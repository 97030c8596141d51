#include "play/Controls.h"

#include "platform/input/Input.h"

namespace gunline {

void RegisterControls() {
    constexpr auto c = [](Control k) { return static_cast<int>(k); };
    ControlSet set;
    for (std::string_view name : kControlNames) set.names.emplace_back(name);
    set.axisNegative = c(Control::Left);
    set.axisPositive = c(Control::Right);
    // The desktop keys of the on-screen controls, a key and an alternative each (the two slots
    // of the settings screen, KeyBindings): A/D run, W jumps, Space fires, as the keyboard
    // operation of the hero has them; arrows, J and L for those who prefer them.
    set.keys = {
        {"A", c(Control::Left)},       {"Left", c(Control::Left)}, {"D", c(Control::Right)},
        {"Right", c(Control::Right)},  {"W", c(Control::Jump)},    {"Up", c(Control::Jump)},
        {"Space", c(Control::Shoot)},  {"J", c(Control::Shoot)},   {"L", c(Control::AutoFire)},
        {"Escape", c(Control::Pause)}, {"P", c(Control::Pause)},
    };
    set.padButtons = {
        {PadButton::DpadLeft, c(Control::Left)}, {PadButton::DpadRight, c(Control::Right)},
        {PadButton::A, c(Control::Jump)},        {PadButton::X, c(Control::Shoot)},
        {PadButton::B, c(Control::Shoot)},       {PadButton::Y, c(Control::AutoFire)},
        {PadButton::Start, c(Control::Pause)},
    };
    Input::defineControls(std::move(set));
}

}  // namespace gunline
