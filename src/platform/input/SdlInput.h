#pragma once
// The window's events into Input: keys, mouse (as finger -1), touches and game controllers.
// The window loop passes every SDL event to handleSdlEvent and tells the picture's place in
// the window with setPictureMapping whenever the window's size changes.

#include <SDL.h>

namespace gunline {

struct Options;

void handleSdlEvent(const SDL_Event& event);

/// Window coordinates (as SDL reports mouse positions) to picture pixels: the picture's
/// bottom-left corner is at (offsetX, offsetY) window pixels from the window's bottom-left, one
/// picture pixel is `scale` window pixels, and the window is `windowHeight` pixels high
/// (window y grows down, picture y grows up).
void setPictureMapping(float offsetX, float offsetY, float scale, int windowHeight);

/// Opens the game controller subsystem with SDL's mappings plus the player's own
/// gamecontrollerdb.txt in the data folder. Connected pads arrive as device-added events.
void startSdlInput(const Options& options);
void stopSdlInput();

/// A stick value (SDL's −32768…32767) to −1…1 with the dead zone removed and the rest rescaled.
float applyDeadZone(int raw, float deadZone);

}  // namespace gunline
