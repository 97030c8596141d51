#include "platform/app/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/app/Options.h"
#include "platform/app/Startup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace gunline {

namespace {

const bool registered = (windowBackendFactory() = &SdlBackend::create, true);

}  // namespace

void openWindow(AppContext& app) {
    app.claim("--fullscreen");
    app.claim("--windowed");
    auto* window = dynamic_cast<SdlBackend*>(&app.backend);
    Renderer* renderer = app.engine.system<Renderer>();
    if (window && renderer)
        renderer->attachWindow(window->renderer(), [window] { return window->drawThisFrame(); });
    if (window)
        Device::setFullscreenHandler([window](bool on) { window->setFullscreen(on); },
                                     [window] { return window->fullscreen(); });
}

void closeWindow(AppContext& app) {
    Device::setFullscreenHandler({}, {});
    if (auto* renderer = app.engine.system<Renderer>()) renderer->detachWindow();
}

std::unique_ptr<Backend> SdlBackend::create(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && !options.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->window_ = SDL_CreateWindow("Gunline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  Screen::kReferenceWidth, Screen::kReferenceHeight, flags);
    if (!b->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(b->window_, 320, 180);
    b->renderer_ =
        SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // No accelerated driver (a bare X server, a remote session): draw in software.
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    b->updateMapping();
    b->last_ = SDL_GetPerformanceCounter();
    return b;
}

SdlBackend::~SdlBackend() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    updateMapping();
}

void SdlBackend::updateMapping() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ow <= 0 || oh <= 0 || ww <= 0 || wh <= 0) return;
    // The same letterbox the renderer draws: the largest 16:9 picture that fits, centred.
    float s = std::min(ow / float(Screen::kReferenceWidth), oh / float(Screen::kReferenceHeight));
    float pw = std::floor(Screen::kReferenceWidth * s),
          ph = std::floor(Screen::kReferenceHeight * s);
    float left = std::floor((ow - pw) / 2), top = std::floor((oh - ph) / 2);
    float bottom = oh - top - ph;
    Screen::setSize(static_cast<int>(pw), static_cast<int>(ph));
    Input::get().setScreenSize(static_cast<int>(pw), static_cast<int>(ph));
    // Mouse positions come in window points; high-DPI output has more pixels than points.
    float pixelsPerPoint = ow / float(ww);
    setPictureMapping(left / pixelsPerPoint, bottom / pixelsPerPoint, 1 / pixelsPerPoint, wh);
}

void SdlBackend::tellFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    Engine* e = Engine::current();
    if (!e) return;
    e->visitAll([&](SceneObject& o) {
        for (auto& c : o.components()) {
            c->OnApplicationFocus(focused);
            c->OnApplicationPause(!focused);
        }
    });
}

void SdlBackend::handle(const void* raw, bool& quit) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_F11 ||
                 (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))))
                setFullscreen(!fullscreen());
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    updateMapping();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    tellFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    tellFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    tellFocus(false);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    minimised_ = false;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    handleSdlEvent(e);
}

bool SdlBackend::pollEvents() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        bool quit = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(&e, quit);
        if (quit) return false;
        uint64_t now = SDL_GetPerformanceCounter();
        backlog_ = std::min(backlog_ + static_cast<double>(now - last_) / freq, kMaxBacklog);
        last_ = now;
        if (backlog_ + 1e-4 >= kFrame) {
            backlog_ = std::max(0.0, backlog_ - kFrame);
            draw_ = backlog_ < kFrame && !minimised_;
            return true;
        }
        double wait = (kFrame - backlog_) * 1000.0;
        SDL_Delay(static_cast<Uint32>(std::max(0.0, wait - 1.0)));
        if (wait < 1.5) SDL_Delay(0);
    }
}

void SdlBackend::present() {
    if (draw_) SDL_RenderPresent(renderer_);
}

}  // namespace gunline
