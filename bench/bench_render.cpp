// Drawing real frames: the bot plays level 1 on Easy headless, as `gunline --headless --level 1
// --bot` does, and at two recorded moments (the "GET READY" overlay of the intro, and a busy
// frame of play with enemies, coins, damage text and the HUD) the frame is drawn offscreen at
// 1280×720 on SDL's software renderer, again and again, with the game held still.
//
// Each draw is timed whole: collecting the renderables, sorting, mapping to pixels and SDL's
// drawing. The SDL calls of one draw are recorded on the way (the program wraps them at link
// time), and so are the rectangle copies the renderer draws into the offscreen picture itself,
// as the SDL copies a bare program would make for them; all of it is replayed bare on the same
// SDL renderer: what a program that only issued those calls would pay for the same picture.
// Reports p50 and p99 of both and their ratio.
//
//     build/bench/bench_render [--draws N] [--figures]

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "GameStartup.h"
#include "platform/app/App.h"
#include "platform/app/Startup.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/Textures.h"
#include "support/Allocations.h"
#include "support/Figures.h"

using namespace gunline;

// --- the recorded SDL calls ------------------------------------------------------------------

namespace {

struct Clear {};
struct DrawColor {
    Uint8 r, g, b, a;
};
struct DrawBlend {
    SDL_BlendMode mode;
};
// A null viewport means the whole target to SDL, so `set` keeps null apart from a real rectangle;
// replay() passes null again when it is false.
struct Viewport {
    bool set;
    SDL_Rect rect;
};
struct Fill {
    SDL_FRect rect;
};
struct Copy {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_RendererFlip flip;
};
// Holds its own vertices and indices, because the arrays the caller passed are only sure to last
// for the call, while the record is replayed long after. The texture is merely pointed to, so it
// has to outlive the replays.
struct Geometry {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};
struct TextureBlend {
    SDL_Texture* texture;
    SDL_BlendMode mode;
};
struct ColorMod {
    SDL_Texture* texture;
    Uint8 r, g, b;
};
struct AlphaMod {
    SDL_Texture* texture;
    Uint8 a;
};
using Call = std::variant<Clear, DrawColor, DrawBlend, Viewport, Fill, Copy, Geometry, TextureBlend,
                          ColorMod, AlphaMod>;

bool gRecording = false;
SDL_Renderer* gTarget = nullptr;
std::vector<Call> gCalls;

// Also remembers the renderer of the latest recorded call: gTarget is what CopyRecorder makes its
// textures on and what the replays draw to. The overload without a renderer, for calls that change
// only a texture, leaves gTarget as it is.
void record(SDL_Renderer* r, Call c) {
    if (!gRecording) return;
    gTarget = r;
    gCalls.push_back(std::move(c));
}
void record(Call c) {
    if (gRecording) gCalls.push_back(std::move(c));
}

}  // namespace

extern "C" {
// With the linker's --wrap option, a call to SDL_X from the program lands in __wrap_SDL_X, and
// __real_SDL_X names SDL's own function. Each wrapper must therefore forward to the __real_ name;
// calling the plain name there would come back to the wrapper itself.
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer*, SDL_BlendMode);
int __real_SDL_RenderSetViewport(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderFillRectF(SDL_Renderer*, const SDL_FRect*);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderCopyExF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                             const SDL_FPoint*, SDL_RendererFlip);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __real_SDL_SetTextureBlendMode(SDL_Texture*, SDL_BlendMode);
int __real_SDL_SetTextureColorMod(SDL_Texture*, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureAlphaMod(SDL_Texture*, Uint8);

int __wrap_SDL_RenderClear(SDL_Renderer* r) {
    record(r, Clear{});
    return __real_SDL_RenderClear(r);
}
int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 cr, Uint8 cg, Uint8 cb, Uint8 ca) {
    record(r, DrawColor{cr, cg, cb, ca});
    return __real_SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
}
int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode m) {
    record(r, DrawBlend{m});
    return __real_SDL_SetRenderDrawBlendMode(r, m);
}
int __wrap_SDL_RenderSetViewport(SDL_Renderer* r, const SDL_Rect* v) {
    record(r, Viewport{v != nullptr, v ? *v : SDL_Rect{}});
    return __real_SDL_RenderSetViewport(r, v);
}
int __wrap_SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* f) {
    record(r, Fill{*f});
    return __real_SDL_RenderFillRectF(r, f);
}
int __wrap_SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d) {
    record(r, Copy{t, *s, *d, SDL_FLIP_NONE});
    return __real_SDL_RenderCopyF(r, t, s, d);
}
int __wrap_SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d,
                             double angle, const SDL_FPoint* c, SDL_RendererFlip flip) {
    // The angle and centre are left out of the record and replay() passes 0 and null for them, so
    // the replay shows the same picture only for copies that are flipped but not rotated.
    record(r, Copy{t, *s, *d, flip});
    return __real_SDL_RenderCopyExF(r, t, s, d, angle, c, flip);
}
int __wrap_SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv,
                              const int* idx, int ni) {
    if (gRecording) {
        // Only the vertices the triangles use, renumbered, as a bare program would send them.
        Geometry g{t, {}, {}};
        // Maps each old vertex number to its new one, -1 meaning not met yet. With 8 vertices and
        // indices 4,5,6,4,6,7, vertices 4 to 7 are stored once each and the indices become
        // 0,1,2,0,2,3. Every index must lie in 0 to nv - 1.
        std::vector<int> map(static_cast<size_t>(nv), -1);
        for (int k = 0; k < ni; ++k) {
            int& m = map[static_cast<size_t>(idx[k])];
            if (m < 0) {
                m = static_cast<int>(g.vertices.size());
                g.vertices.push_back(v[idx[k]]);
            }
            g.indices.push_back(m);
        }
        record(r, std::move(g));
    }
    return __real_SDL_RenderGeometry(r, t, v, nv, idx, ni);
}
int __wrap_SDL_SetTextureBlendMode(SDL_Texture* t, SDL_BlendMode m) {
    record(TextureBlend{t, m});
    return __real_SDL_SetTextureBlendMode(t, m);
}
int __wrap_SDL_SetTextureColorMod(SDL_Texture* t, Uint8 r, Uint8 g, Uint8 b) {
    record(ColorMod{t, r, g, b});
    return __real_SDL_SetTextureColorMod(t, r, g, b);
}
int __wrap_SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 a) {
    record(AlphaMod{t, a});
    return __real_SDL_SetTextureAlphaMod(t, a);
}
}

namespace {

/// The renderer's own copies into the offscreen picture, recorded as the SDL calls a bare
/// program would make for them: the texture's blend mode, its tint for the copy, the copy.
class CopyRecorder {
  public:
    void record(TextureId id, const softcopy::Copy& c) {
        if (!gRecording || !gTarget) return;
        SDL_Texture* texture = textureFor(id);
        if (!texture) return;
        // 255 leaves a channel unchanged, so the modulation calls are needed only for other
        // values. A plain copy is recorded as two calls, blend mode and copy; one both tinted and
        // faded as six, with the two resets.
        const bool tinted = c.r != 255 || c.g != 255 || c.b != 255, faded = c.a != 255;
        gCalls.push_back(TextureBlend{texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE});
        if (tinted) gCalls.push_back(ColorMod{texture, c.r, c.g, c.b});
        if (faded) gCalls.push_back(AlphaMod{texture, c.a});
        int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
        gCalls.push_back(Copy{texture,
                              {c.srcX, c.srcY, c.srcW, c.srcH},
                              {static_cast<float>(c.dstX), static_cast<float>(c.dstY),
                               static_cast<float>(c.dstW), static_cast<float>(c.dstH)},
                              static_cast<SDL_RendererFlip>(flip)});
        // Puts the texture back to neutral, since a later untinted copy of the same texture
        // records no modulation call and would otherwise inherit this tint.
        if (tinted) gCalls.push_back(ColorMod{texture, 255, 255, 255});
        if (faded) gCalls.push_back(AlphaMod{texture, 255});
    }
    ~CopyRecorder() {
        for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
    }

  private:
    // Makes a texture for an id on its first copy and reuses it afterwards. This happens during
    // the recording draw, so neither creation nor upload falls in the timed loop. A failure
    // returns null and is not cached, so the next copy of that id tries again.
    SDL_Texture* textureFor(TextureId id) {
        if (auto it = textures_.find(id); it != textures_.end()) return it->second;
        const TextureData* d = Textures::get().data(id);
        if (!d) return nullptr;
        SDL_Texture* t = SDL_CreateTexture(gTarget, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, d->width, d->height);
        if (!t) return nullptr;
        // The pitch is bytes per row: RGBA32 takes 4 bytes a pixel, so a row 64 pixels wide is 256
        // bytes, with no padding between rows.
        SDL_UpdateTexture(t, nullptr, d->pixels.data(), d->width * 4);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        textures_[id] = t;
        return t;
    }
    std::map<TextureId, SDL_Texture*> textures_;
};

/// The recorded calls issued straight to SDL.
void replay(SDL_Renderer* r, std::span<const Call> calls) {
    for (const Call& call : calls) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, Clear>) __real_SDL_RenderClear(r);
                if constexpr (std::is_same_v<T, DrawColor>)
                    __real_SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
                if constexpr (std::is_same_v<T, DrawBlend>)
                    __real_SDL_SetRenderDrawBlendMode(r, c.mode);
                if constexpr (std::is_same_v<T, Viewport>)
                    __real_SDL_RenderSetViewport(r, c.set ? &c.rect : nullptr);
                if constexpr (std::is_same_v<T, Fill>) __real_SDL_RenderFillRectF(r, &c.rect);
                if constexpr (std::is_same_v<T, Copy>) {
                    if (c.flip == SDL_FLIP_NONE)
                        __real_SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
                    else
                        __real_SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, 0, nullptr, c.flip);
                }
                if constexpr (std::is_same_v<T, Geometry>)
                    __real_SDL_RenderGeometry(r, c.texture, c.vertices.data(),
                                              static_cast<int>(c.vertices.size()), c.indices.data(),
                                              static_cast<int>(c.indices.size()));
                if constexpr (std::is_same_v<T, TextureBlend>)
                    __real_SDL_SetTextureBlendMode(c.texture, c.mode);
                if constexpr (std::is_same_v<T, ColorMod>)
                    __real_SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
                if constexpr (std::is_same_v<T, AlphaMod>)
                    __real_SDL_SetTextureAlphaMod(c.texture, c.a);
            },
            call);
    }
    // SDL queues render calls, so without the flush the drawing could be left for later and fall
    // outside the replay's own timing.
    SDL_RenderFlush(r);
}

double now();

/// The costliest recorded calls, timed one by one (each followed by a flush, since the
/// software renderer draws only then).
void costliest(SDL_Renderer* r, const std::vector<Call>& calls, bench::Figures& figures) {
    struct Cost {
        double ms;
        size_t index;
    };
    std::vector<Cost> costs;
    constexpr size_t kCallKinds = std::variant_size_v<Call>;
    // Indexed by Call::index(), so the names must stay in the order of the variant's alternatives:
    // Copy is alternative 5 and finds "copy". A missing name would leave a null pointer at the
    // end, not a compile error.
    static const char* const kNames[kCallKinds] = {
        "clear", "draw colour", "draw blend",    "viewport",   "fill",
        "copy",  "geometry",    "texture blend", "colour mod", "alpha mod"};
    std::vector<size_t> allocs(kCallKinds, 0);
    // Goes in recorded order, since a fill or copy depends on the colour, blend mode and viewport
    // set by the calls before it; sorting waits until all are timed.
    for (size_t i = 0; i < calls.size(); ++i) {
        double t0 = now();
        size_t a0 = bench::allocationCount();
        replay(r, std::span<const Call>(&calls[i], 1));
        allocs[calls[i].index()] += bench::allocationCount() - a0;
        if (auto* g = std::get_if<Geometry>(&calls[i]); g && std::getenv("BENCH_RENDER_CALLS"))
            std::printf("geometry %zu: %zu triangles, %s, %zu allocations\n", i,
                        g->indices.size() / 3, g->texture ? "textured" : "plain",
                        bench::allocationCount() - a0);
        costs.push_back({(now() - t0) * 1e3, i});
    }
    std::sort(costs.begin(), costs.end(), [](const Cost& a, const Cost& b) { return a.ms > b.ms; });
    if (std::getenv("BENCH_RENDER_CALLS"))
        for (size_t i = 0; i < calls.size(); ++i) {
            const Call& c = calls[i];
            std::string extra;
            if (auto* f = std::get_if<Fill>(&c))
                extra = std::to_string(f->rect.x) + "," + std::to_string(f->rect.y) + " " +
                        std::to_string(f->rect.w) + "x" + std::to_string(f->rect.h);
            if (auto* b = std::get_if<DrawBlend>(&c))
                extra = std::to_string(static_cast<int>(b->mode));
            if (auto* d = std::get_if<DrawColor>(&c))
                extra = std::to_string(d->r) + "," + std::to_string(d->g) + "," +
                        std::to_string(d->b) + "," + std::to_string(d->a);
            std::printf("%zu %s %s\n", i, kNames[c.index()], extra.c_str());
        }
    for (size_t k = 0; k < kCallKinds; ++k)
        if (allocs[k])
            figures.detail("    heap allocations in SDL by %s calls: %zu", kNames[k], allocs[k]);
    for (size_t k = 0; k < std::min<size_t>(6, costs.size()); ++k) {
        const Call& c = calls[costs[k].index];
        std::string what = kNames[c.index()];
        if (auto* f = std::get_if<Fill>(&c))
            what += " " + std::to_string(static_cast<int>(f->rect.w)) + "x" +
                    std::to_string(static_cast<int>(f->rect.h));
        if (auto* p = std::get_if<Copy>(&c))
            what += " " + std::to_string(p->src.w) + "x" + std::to_string(p->src.h) + " to " +
                    std::to_string(static_cast<int>(p->dst.w)) + "x" +
                    std::to_string(static_cast<int>(p->dst.h));
        if (auto* g = std::get_if<Geometry>(&c)) {
            // Start values far outside the picture, inverted so that the first vertex replaces all
            // four; the box then grows with the rest. Corners at x 100 and 164 give a width of 64.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const SDL_Vertex& v : g->vertices) {
                x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
                y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
            }
            what += " of " + std::to_string(g->indices.size() / 3) + " triangles over " +
                    std::to_string(static_cast<int>(x1 - x0)) + "x" +
                    std::to_string(static_cast<int>(y1 - y0)) + (g->texture ? ", textured" : "");
        }
        figures.detail("    call %zu: %s, %.3f ms", costs[k].index, what.c_str(), costs[k].ms);
    }
}

// Seconds on a clock that setting the system time does not move, so differences are usable as
// durations; 12 s and 500,000,000 ns read as 12.5. Callers multiply by 1e3 for milliseconds.
double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ours[i] and bare[i] come from the same pass of the drawing loop. `done` stays false if the run
// ends before the drawer gets its frame, which main() takes as a failure.
struct Result {
    std::vector<double> ours, bare;  // ms per draw
    RenderStats stats;
    size_t calls = 0;
    bool done = false;
};

/// At the chosen frame, draws it `draws` times, then once more recording, then replays the
/// record as many times, alternating so that both see the same machine load; then quits.
class FrameDrawer final : public EngineSystem {
  public:
    FrameDrawer(long frame, int draws, Result& out, bench::Figures& figures)
        : frame_(frame), draws_(draws), out_(out), figures_(figures) {}
    int order() const override { return 1'000'000; }
    // Does all its work in one call once the frame count reaches frame_, so no engine frame passes
    // between the draws. The test is "not before" rather than "equal", so if there is no current
    // renderer yet, a later frame can still do it.
    void endFrame() override {
        if (out_.done || engine().clock().frameCount() < frame_) return;
        Renderer* renderer = Renderer::current();
        if (!renderer) return;
        // Runs before recording starts, so that work done only by a first draw enters neither the
        // record nor the timings.
        renderer->drawOffscreenFrame();  // uploads the textures
        // Calls left from the previous moment may point to textures its CopyRecorder has
        // destroyed, so they must go before anything is replayed.
        gCalls.clear();
        gRecording = true;
        // Owns textures that gCalls points to, so it has to live until the last replay below,
        // including those in costliest().
        CopyRecorder copies;
        renderer->onOffscreenCopy = [&](TextureId id, const softcopy::Copy& c) {
            copies.record(id, c);
        };
        renderer->drawOffscreenFrame();
        // The callback refers to the local recorder, so it is removed before that goes out of
        // scope; this also keeps the timed draws from paying for it.
        renderer->onOffscreenCopy = nullptr;
        gRecording = false;
        out_.stats = renderer->lastStats();
        out_.calls = gCalls.size();
        for (int i = 0; i < draws_; ++i) {
            double t0 = now();
            renderer->drawOffscreenFrame();
            double t1 = now();
            replay(gTarget, gCalls);
            double t2 = now();
            out_.ours.push_back((t1 - t0) * 1e3);
            out_.bare.push_back((t2 - t1) * 1e3);
        }
        if (!figures_.figuresOnly()) costliest(gTarget, gCalls, figures_);
        out_.done = true;
        engine().quit(0);
    }

  private:
    long frame_;
    int draws_;
    Result& out_;
    bench::Figures& figures_;
};

FrameDrawer* gDrawer = nullptr;
/// The last of the tools' start-up steps: the drawer joins the engine.
void startDrawer(AppContext& app) {
    if (gDrawer) app.engine.addSystem(*gDrawer);
}

Result drawFrame(long frame, int draws, bench::Figures& figures) {
    Options o;
    o.headless = true;
    o.level = 1;
    o.difficulty = 0;
    o.bot = true;
    o.seed = 1;
    o.frames = frame + 2;
    o.assets = GUNLINE_SOURCE_ASSETS;
    o.saveDir = bench::freshFolder("gunline_bench_render");
    Result r;
    // The drawer, the result and the tools vector are locals that the running app works with, so
    // they must stay in scope until runApp() returns; afterwards gDrawer is cleared, as the drawer
    // is about to go.
    FrameDrawer drawer(frame, draws, r, figures);
    gDrawer = &drawer;
    StartupLayers layers = gameStartup();
    std::vector<StartupStep> tools(layers.tools.begin(), layers.tools.end());
    tools.push_back({"frame drawer", startDrawer});
    layers.tools = tools;
    runApp(o, layers);
    gDrawer = nullptr;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int draws = 150;
    bench::Figures figures("bench_render", argc, argv);
    // --figures was already read by the Figures constructor and is only let through here. --draws
    // as the last argument, with no number after it, ends in the usage message and exit code 2.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--draws") && i + 1 < argc)
            draws = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--figures")) {
            std::fprintf(stderr, "usage: bench_render [--draws N] [--figures]\n");
            return 2;
        }
    }
    struct Moment {
        const char* name;
        long frame;
    };
    const Moment moments[] = {{"level 1 busy frame", 400}, {"level 1 GET READY frame", 60}};
    for (const Moment& m : moments) {
        Result r = drawFrame(m.frame, draws, figures);
        if (!r.done) {
            std::fprintf(stderr, "bench_render: frame %ld of level 1 was never drawn\n", m.frame);
            return 1;
        }
        // With the default 150 draws, p99 is sorted index 148 of 0 to 149, the second slowest, so
        // a single outlier does not decide it; p50 is index 75.
        double p50 = bench::percentile(r.ours, 0.5), p99 = bench::percentile(r.ours, 0.99);
        double bare50 = bench::percentile(r.bare, 0.5);
        figures.detail(
            "%s (frame %ld): %d items, %d culled, %d SDL draw calls (%d rectangles, "
            "%d triangles), %zu SDL calls in all; bare replay p50 %.2f ms p99 %.2f ms",
            m.name, m.frame, r.stats.items, r.stats.culled, r.stats.drawCalls, r.stats.rects,
            r.stats.triangles, r.calls, bare50, bench::percentile(r.bare, 0.99));
        std::string n = m.name;
        figures.note(n + " drawn, software, p50", p50, "ms");
        // The text is printed and the number is compared, so the two must be changed together.
        figures.add(n + " drawn, software, p99", p99, "ms", "<= 8.3", 8.3);
        // A draw of 4.2 ms against a bare 4.0 ms gives 1.05 and meets the goal; 4.6 ms gives 1.15
        // and misses it. A bare median of 0 reports 0 instead of dividing.
        figures.add(n + ", p50 / bare SDL replay p50", bare50 > 0 ? p50 / bare50 : 0, "x", "<= 1.1",
                    1.1);
    }
    return figures.finish();
}
