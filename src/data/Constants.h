#pragma once
// Constants: the screen the game is laid out for, and the device's actual resolution once the
// screen framework has read it.

#include "platform/core/Math.h"

namespace gunline {

class Constants {
  public:
    Constants() = delete;

    static constexpr int ScreenWidth = 1280;  // pixels
    static constexpr int ScreenHeight = 720;  // pixels
    /// Starts as the reference size; the screen framework overwrites it when it starts.
    static inline Vec2 ScreenResolution{float(ScreenWidth), float(ScreenHeight)};
};

}  // namespace gunline
