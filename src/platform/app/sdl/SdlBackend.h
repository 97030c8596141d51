#pragma once
// SdlBackend: the game's window. 1280×720 by default, resizable, high-DPI, vsync; the picture
// keeps 16:9 inside it with black bars. F11 and Alt+Enter switch full screen.
//
// Frame pacing: real time accumulates and the engine runs frames of exactly 1/60 s, as many as
// are due, so the game runs at the same pace on every display; only the last frame due is
// drawn, and a display faster than 60 Hz simply waits. Losing focus (or being minimised) tells
// every behaviour (OnApplicationFocus, OnApplicationPause).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/Backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace gunline {

class SdlBackend final : public Backend {
  public:
    static constexpr double kFrame = 1.0 / 60.0;  ///< seconds of one game frame
    static constexpr double kMaxBacklog = 0.25;   ///< seconds of late frames kept after a stall

    static std::unique_ptr<Backend> create(const Options& options, std::string& error);
    ~SdlBackend() override;

    bool pollEvents() override;
    double frameDelta() override { return kFrame; }
    void present() override;
    bool headless() const override { return false; }

    SDL_Renderer* renderer() const { return renderer_; }
    /// Whether the coming frame is the last one due (so it is drawn).
    bool drawThisFrame() const { return draw_; }
    bool fullscreen() const;
    void setFullscreen(bool on);

  private:
    SdlBackend() = default;
    void handle(const void* sdlEvent, bool& quit);
    void updateMapping();
    void tellFocus(bool focused);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    uint64_t last_ = 0;
    double backlog_ = 0;
    bool draw_ = true;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace gunline
