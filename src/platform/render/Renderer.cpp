#include "platform/render/Renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderable.h"
#include "platform/render/Screen.h"
#include "platform/render/Textures.h"

namespace gunline {

namespace {
Renderer* gCurrent = nullptr;

SDL_Color toSdl(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
}  // namespace

std::array<uint8_t, 4> Picture::rgba(int x, int y) const {
    uint32_t p = at(x, y);
    std::array<uint8_t, 4> out;
    std::memcpy(out.data(), &p, 4);
    return out;
}

/// The SDL textures one SDL renderer holds, uploaded from Textures when their version changes.
struct Renderer::TextureCache {
    SDL_Renderer* renderer = nullptr;
    uint32_t generation = 0;
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    std::unordered_map<TextureId, Entry> entries;

    ~TextureCache() { drop(); }
    void drop() {
        for (auto& [id, e] : entries)
            if (e.texture) SDL_DestroyTexture(e.texture);
        entries.clear();
    }
    SDL_Texture* get(TextureId id) {
        if (id == 0) return nullptr;
        Textures& textures = Textures::get();
        if (generation != textures.generation()) {
            drop();
            generation = textures.generation();
        }
        const TextureData* data = textures.data(id);
        if (!data) return nullptr;
        Entry& e = entries[id];
        if (e.texture && e.version == data->version) return e.texture;
        if (!e.texture) {
            e.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, data->width, data->height);
            if (!e.texture) {
                Log::error("cannot create a texture of ", data->width, "x", data->height, ": ",
                           SDL_GetError());
                entries.erase(id);
                return nullptr;
            }
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        }
        SDL_UpdateTexture(e.texture, nullptr, data->pixels.data(), data->width * 4);
        e.version = data->version;
        return e.texture;
    }
};

/// A software renderer drawing into a surface, kept between offscreen frames.
struct Renderer::Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    TextureCache cache;
    ~Offscreen() {
        cache.drop();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

Renderer::Renderer() : previous_(gCurrent) {
    gCurrent = this;
}

Renderer::~Renderer() {
    if (Engine* e = Engine::current()) e->removeSystem(*this);
    windowCache_.reset();
    offscreen_.reset();
    if (gCurrent == this) gCurrent = previous_;
}

Renderer* Renderer::current() {
    return gCurrent;
}

Renderer::TextureCache& Renderer::cacheFor(SDL_Renderer* target) {
    if (offscreen_ && offscreen_->renderer == target) return offscreen_->cache;
    if (!windowCache_ || windowCache_->renderer != target) {
        windowCache_ = std::make_unique<TextureCache>();
        windowCache_->renderer = target;
    }
    return *windowCache_;
}

void Renderer::collect(DrawList& out) {
    out.clear();
    // A submit may switch objects on or off; iterate over a copy of the list.
    Engine* engine = Engine::current();
    if (!engine) return;
    collected_ = engine->listed<Renderable>();
    for (Renderable* r : collected_)
        if (r->isRunning()) r->submit(out);
}

RenderStats Renderer::render(SDL_Renderer* target, DrawList& list, const Camera* camera,
                             const Rect& picture) {
    RenderStats stats;
    TextureCache& cache = cacheFor(target);
    const auto& items = list.items();
    stats.items = static_cast<int>(items.size());

    order_.resize(items.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        if (x.screenSpace != y.screenSpace) return y.screenSpace;
        if (x.key.sortingLayer != y.key.sortingLayer)
            return x.key.sortingLayer < y.key.sortingLayer;
        if (x.key.order != y.key.order) return x.key.order < y.key.order;
        return x.key.z > y.key.z;
    });

    // World units to picture pixels (y down), and canvas reference pixels likewise.
    const float pw = picture.w, ph = picture.h;
    Vec2 c{0, 0};
    float hh = 5;
    if (camera) {
        c = camera->center();
        hh = camera->halfHeight();
    }
    const float ppu = ph / (2 * hh);
    const float wx = pw * 0.5f - c.x * ppu, wy = ph * 0.5f + c.y * ppu;
    const float sx = pw / Screen::kReferenceWidth, sy = ph / Screen::kReferenceHeight;

    // An item that covers what is behind it is drawn without blending: the software renderer
    // then writes its pixels straight, several times faster, and to the same colours.
    opaque_.resize(items.size());
    const auto& src = list.vertices();
    const auto& indices = list.indices();
    verts_.resize(src.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        bool opaque = it.texture == 0 || it.opaqueTexels;
        for (uint32_t v = it.firstVertex; v < it.firstVertex + it.vertexCount; ++v) {
            const Vertex& in = src[v];
            SDL_Vertex& o = verts_[v];
            if (it.screenSpace)
                o.position = {in.position.x * sx, ph - in.position.y * sy};
            else
                o.position = {wx + in.position.x * ppu, wy - in.position.y * ppu};
            o.color = toSdl(in.color);
            o.tex_coord = {in.uv.x, in.uv.y};
            opaque = opaque && o.color.a == 255;
        }
        opaque_[i] = opaque;
    }

    SDL_Rect viewport{static_cast<int>(picture.x), static_cast<int>(picture.y),
                      static_cast<int>(picture.w), static_cast<int>(picture.h)};
    SDL_RenderSetViewport(target, &viewport);
    batch_.clear();
    TextureId current = 0;
    bool currentOpaque = false;
    auto flush = [&] {
        if (batch_.empty()) return;
        SDL_BlendMode mode = currentOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_Texture* texture = cache.get(current);
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(target, mode);
        SDL_RenderGeometry(target, texture, verts_.data(), static_cast<int>(verts_.size()),
                           batch_.data(), static_cast<int>(batch_.size()));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(batch_.size() / 3);
        batch_.clear();
    };
    for (uint32_t i : order_) {
        const DrawItem& it = items[i];
        if (it.indexCount == 0) continue;
        if (it.texture != current || opaque_[i] != currentOpaque) {
            flush();
            current = it.texture;
            currentOpaque = opaque_[i];
        }
        for (uint32_t k = it.firstIndex; k < it.firstIndex + it.indexCount; ++k)
            batch_.push_back(static_cast<int>(indices[k]));
    }
    flush();
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_RenderSetViewport(target, nullptr);
    lastStats_ = stats;
    return stats;
}

Picture Renderer::drawOffscreen(int width, int height) {
    assert(width > 0 && height > 0);
    if (!offscreen_ || offscreen_->surface->w != width || offscreen_->surface->h != height) {
        offscreen_.reset();
        auto o = std::make_unique<Offscreen>();
        o->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (o->surface) o->renderer = SDL_CreateSoftwareRenderer(o->surface);
        if (!o->renderer) {
            Log::error("cannot draw offscreen: ", SDL_GetError());
            return {};
        }
        o->cache.renderer = o->renderer;
        offscreen_ = std::move(o);
    }
    SDL_Renderer* r = offscreen_->renderer;
    const Camera* camera = Camera::main();
    SDL_Color bg = toSdl(camera ? camera->backgroundColor : Color::black());
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r);
    collect(list_);
    render(r, list_, camera, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    SDL_RenderFlush(r);

    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.resize(static_cast<size_t>(width) * height);
    SDL_Surface* s = offscreen_->surface;
    SDL_LockSurface(s);
    for (int y = 0; y < height; ++y)
        std::memcpy(&p.pixels[static_cast<size_t>(y) * width],
                    static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(s);
    // The picture is opaque, whatever the blending left in the alpha channel.
    for (uint32_t& px : p.pixels) reinterpret_cast<uint8_t*>(&px)[3] = 255;
    return p;
}

Picture Renderer::renderOffscreen(int width, int height) {
    return drawOffscreen(width, height);
}

bool Renderer::saveScreenshot(const std::string& file, int width, int height) {
    Picture p = drawOffscreen(width, height);
    if (p.pixels.empty()) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(p.pixels.data(), p.width, p.height, 32,
                                                        p.width * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) Log::error("cannot write the screenshot ", file, ": ", IMG_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

const Sprite& Renderer::captureScreen() {
    Picture p = drawOffscreen(Screen::width(), Screen::height());
    if (p.pixels.empty()) p = {1, 1, {0xff000000u}};
    return Textures::get().addSprite("ScreenCapture", p.width, p.height, p.pixels.data(),
                                     static_cast<float>(p.height) / 10.0f);
}

void Renderer::addScreenshot(std::string file, long frame) {
    shots_.push_back({std::move(file), frame});
}

std::vector<std::string> Renderer::pendingScreenshots() const {
    std::vector<std::string> out;
    for (const Shot& s : shots_)
        if (!s.taken) out.push_back(s.file + "@" + std::to_string(s.frame));
    return out;
}

void Renderer::attachWindow(SDL_Renderer* renderer, std::function<bool()> shouldDraw) {
    window_ = renderer;
    shouldDraw_ = std::move(shouldDraw);
}

void Renderer::detachWindow() {
    windowCache_.reset();
    window_ = nullptr;
    shouldDraw_ = nullptr;
}

void Renderer::drawWindow() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(window_, &ow, &oh);
    // The picture keeps 16:9; the rest of the window is black bars.
    float scale =
        std::min(ow / float(Screen::kReferenceWidth), oh / float(Screen::kReferenceHeight));
    float w = std::floor(Screen::kReferenceWidth * scale),
          h = std::floor(Screen::kReferenceHeight * scale);
    Rect picture{std::floor((ow - w) / 2), std::floor((oh - h) / 2), w, h};
    SDL_SetRenderDrawColor(window_, 0, 0, 0, 255);
    SDL_RenderClear(window_);
    const Camera* camera = Camera::main();
    SDL_Color bg = toSdl(camera ? camera->backgroundColor : Color::black());
    SDL_SetRenderDrawColor(window_, bg.r, bg.g, bg.b, 255);
    SDL_Rect pr{static_cast<int>(picture.x), static_cast<int>(picture.y), static_cast<int>(w),
                static_cast<int>(h)};
    SDL_RenderFillRect(window_, &pr);
    collect(list_);
    render(window_, list_, camera, picture);
}

void Renderer::draw() {
    if (window_ && (!shouldDraw_ || shouldDraw_())) drawWindow();
    if (shots_.empty()) return;
    long frame = Engine::current() ? Engine::current()->clock().frameCount() : 0;
    for (Shot& s : shots_)
        if (!s.taken && s.frame <= frame) {
            s.taken = true;
            if (saveScreenshot(s.file))
                Log::info("screenshot of frame ", frame, " written to ", s.file);
        }
}

void Renderer::dumpState(nlohmann::json& doc) const {
    nlohmann::json cam;
    if (const Camera* c = Camera::main()) {
        Vec3 p = c->transform().position();
        int w = Screen::width(), h = Screen::height();
        cam = {{"object", c->object().name()},
               {"position", {p.x, p.y, p.z}},
               {"orthographicSize", c->orthographicSize},
               {"zoom", c->zoom},
               {"halfHeight", c->halfHeight()},
               {"halfWidth", c->halfWidth(w, h)},
               {"screen", {w, h}}};
    }
    doc["camera"] = cam;
    doc["render"] = {{"drawCalls", lastStats_.drawCalls}, {"items", lastStats_.items}};
}

}  // namespace gunline
