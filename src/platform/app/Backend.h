#pragma once
// What the main loop runs on: a window (sdl/) or nothing at all (headless/).

#include <functional>
#include <memory>
#include <string>

namespace gunline {

struct Options;

class Backend {
  public:
    virtual ~Backend() = default;
    /// Reads the platform's events; false when the player closed the game.
    virtual bool pollEvents() = 0;
    /// Real seconds the coming frame stands for (headless: exactly 1/60).
    virtual double frameDelta() = 0;
    /// After the engine's frame: shows it (the window) or nothing (headless).
    virtual void present() {}
    virtual bool headless() const = 0;
};

/// Fixed 60 Hz frames with no window, as fast as the machine allows.
class HeadlessBackend final : public Backend {
  public:
    bool pollEvents() override { return true; }
    double frameDelta() override { return 1.0 / 60.0; }
    bool headless() const override { return true; }
};

/// The window backend registers itself here (at program start, from the SDL front end); the app
/// uses it for every run without --headless. On failure it returns null and sets the error.
using WindowBackendFactory =
    std::function<std::unique_ptr<Backend>(const Options&, std::string& error)>;
WindowBackendFactory& windowBackendFactory();

}  // namespace gunline
