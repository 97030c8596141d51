#include "platform/render/Renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <optional>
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
bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// The box around the item's vertices, in picture pixels (y down).
Rect pixelBounds(const SDL_Vertex* verts, const DrawItem& it) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (uint32_t v = it.firstVertex; v < it.firstVertex + it.vertexCount; ++v) {
        const SDL_FPoint& p = verts[v].position;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

/// Two triangles that cover an axis-aligned rectangle of one colour, whose texture (if any)
/// maps whole texels onto it unturned: drawn as a copy or a fill instead of triangles.
struct Renderer::RectDraw {
    SDL_FRect dst{};
    SDL_Rect src{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
    bool empty = false;  ///< covers no pixel centre: nothing to draw
};

bool Renderer::asRect(const SDL_Vertex* verts, const uint32_t* tri, const TextureData* texture,
                      RectDraw& out) {
    // The four corners, each once: the pair shares exactly one diagonal.
    uint32_t corner[4];
    int n = 0;
    for (int k = 0; k < 6; ++k) {
        bool seen = false;
        for (int j = 0; j < n; ++j) seen = seen || corner[j] == tri[k];
        if (seen) continue;
        if (n == 4) return false;
        corner[n++] = tri[k];
    }
    if (n != 4) return false;
    const SDL_Vertex& first = verts[corner[0]];
    constexpr float kSame = 1e-3f;  // pixels
    float xs[2] = {first.position.x, NAN}, ys[2] = {first.position.y, NAN};
    for (int j = 1; j < 4; ++j) {
        const SDL_Vertex& v = verts[corner[j]];
        if (!sameColor(v.color, first.color)) return false;
        if (std::fabs(v.position.x - xs[0]) > kSame) {
            if (!std::isnan(xs[1]) && std::fabs(v.position.x - xs[1]) > kSame) return false;
            xs[1] = v.position.x;
        }
        if (std::fabs(v.position.y - ys[0]) > kSame) {
            if (!std::isnan(ys[1]) && std::fabs(v.position.y - ys[1]) > kSame) return false;
            ys[1] = v.position.y;
        }
    }
    if (std::isnan(xs[1]) || std::isnan(ys[1])) return false;
    // Each corner at a different place, and the two triangles' shared edge a diagonal.
    int at[4];
    for (int j = 0; j < 4; ++j) {
        const SDL_FPoint& p = verts[corner[j]].position;
        at[j] = (std::fabs(p.x - xs[0]) > kSame ? 1 : 0) | (std::fabs(p.y - ys[0]) > kSame ? 2 : 0);
        for (int q = 0; q < j; ++q)
            if (at[q] == at[j]) return false;
    }
    auto cornerOf = [&](uint32_t index) {
        for (int j = 0; j < 4; ++j)
            if (corner[j] == index) return at[j];
        return -1;
    };
    int sharedA = -1, sharedB = -1;
    for (int p = 0; p < 3; ++p)
        for (int q = 3; q < 6; ++q)
            if (tri[p] == tri[q]) (sharedA < 0 ? sharedA : sharedB) = cornerOf(tri[p]);
    if (sharedA < 0 || sharedB < 0 || (sharedA ^ sharedB) != 3) return false;

    int left = xs[0] < xs[1] ? 0 : 1, top = ys[0] < ys[1] ? 0 : 2;
    // The pixels whose centres the triangles would cover: SDL truncates a rectangle's corner
    // and size (and draws at least one pixel), so it is handed whole pixels.
    auto pixelEdge = [](float v) { return std::ceil(v - 0.5f); };
    float x0 = pixelEdge(std::min(xs[0], xs[1])), x1 = pixelEdge(std::max(xs[0], xs[1]));
    float y0 = pixelEdge(std::min(ys[0], ys[1])), y1 = pixelEdge(std::max(ys[0], ys[1]));
    out.dst = {x0, y0, x1 - x0, y1 - y0};
    out.empty = x1 <= x0 || y1 <= y0;
    out.color = first.color;
    out.flip = SDL_FLIP_NONE;
    if (!texture) return true;

    // u follows x alone and v follows y alone, on whole texels.
    SDL_FPoint uv[4];
    for (int j = 0; j < 4; ++j) uv[at[j]] = verts[corner[j]].tex_coord;
    constexpr float kTexel = 1e-3f;  // texels
    const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    if (std::fabs(uv[0].x - uv[2].x) * tw > kTexel || std::fabs(uv[1].x - uv[3].x) * tw > kTexel ||
        std::fabs(uv[0].y - uv[1].y) * th > kTexel || std::fabs(uv[2].y - uv[3].y) * th > kTexel)
        return false;
    float uL = uv[left].x * tw, uR = uv[left ^ 1].x * tw;
    float vT = uv[top].y * th, vB = uv[top ^ 2].y * th;
    for (float t : {uL, uR, vT, vB})
        if (std::fabs(t - std::round(t)) > kTexel) return false;
    int u0 = static_cast<int>(std::lround(std::min(uL, uR))),
        u1 = static_cast<int>(std::lround(std::max(uL, uR)));
    int v0 = static_cast<int>(std::lround(std::min(vT, vB))),
        v1 = static_cast<int>(std::lround(std::max(vT, vB)));
    if (u1 == u0 || v1 == v0) return false;
    out.src = {u0, v0, u1 - u0, v1 - v0};
    int flip = (uL > uR ? SDL_FLIP_HORIZONTAL : 0) | (vT > vB ? SDL_FLIP_VERTICAL : 0);
    out.flip = static_cast<SDL_RendererFlip>(flip);
    return true;
}

void Renderer::clipToPicture(RectDraw& r, float pw, float ph) {
    // One axis: the destination [d0, d0 + dw) shows the texels [s0, s0 + sw), reversed when
    // flipped. Whole texels are kept, so the new edges lie on or beyond the picture's edge.
    auto clip = [](float& d0, float& dw, int& s0, int& sw, bool flipped, float limit) {
        if (sw <= 0 || dw <= 0) return;
        const float scale = dw / static_cast<float>(sw);  // pixels per texel
        const float lo = std::max(d0, 0.0f), hi = std::min(d0 + dw, limit);
        if (hi <= lo) {
            dw = 0;
            return;
        }
        int a = std::clamp(static_cast<int>(std::floor((lo - d0) / scale)), 0, sw);
        int b = std::clamp(static_cast<int>(std::ceil((hi - d0) / scale)), a, sw);
        d0 += static_cast<float>(a) * scale;
        dw = static_cast<float>(b - a) * scale;
        s0 += flipped ? sw - b : a;
        sw = b - a;
    };
    clip(r.dst.x, r.dst.w, r.src.x, r.src.w, r.flip & SDL_FLIP_HORIZONTAL, pw);
    clip(r.dst.y, r.dst.h, r.src.y, r.src.h, r.flip & SDL_FLIP_VERTICAL, ph);
    r.empty = r.empty || r.dst.w <= 0 || r.dst.h <= 0 || r.src.w <= 0 || r.src.h <= 0;
}

std::array<uint8_t, 4> Picture::rgba(int x, int y) const {
    uint32_t p = at(x, y);
    std::array<uint8_t, 4> out;
    std::memcpy(out.data(), &p, 4);
    return out;
}

/// The SDL textures one SDL renderer holds, uploaded from Textures when their version changes.
struct Renderer::TextureCache {
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    /// The window's: once a texture is uploaded, the renderer holds its pixels and ours may go
    /// (the offscreen picture copies from ours).
    bool releasesPixels = false;
    uint32_t generation = 0;
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    std::unordered_map<TextureId, Entry> entries;

    SDL_Texture* white = nullptr;  ///< one opaque white texel

    ~TextureCache() { drop(); }
    void drop() {
        for (auto& [id, e] : entries)
            if (e.texture) SDL_DestroyTexture(e.texture);
        entries.clear();
        if (white) SDL_DestroyTexture(white);
        white = nullptr;
    }
    /// The software renderer fills a blended triangle through a scratch surface made for it;
    /// a texture copies it straight. A white texel under the vertex colours draws the same.
    SDL_Texture* whiteTexel() {
        if (!white) {
            white =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
            const uint32_t px = 0xffffffffu;
            if (white) SDL_UpdateTexture(white, nullptr, &px, 4);
        }
        return white;
    }
    SDL_Texture* get(TextureId id) {
        if (id == 0) return nullptr;
        Textures& textures = Textures::get();
        if (generation != textures.generation()) {
            drop();
            generation = textures.generation();
        }
        const TextureData* known = textures.info(id);
        if (!known) return nullptr;
        Entry& e = entries[id];
        if (e.texture && e.version == known->version) return e.texture;
        const TextureData* data = textures.data(id);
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
            // The software renderer samples triangles at the nearest texel; its rectangle
            // copies sample the same way, so that both draw a sprite alike.
            SDL_SetTextureScaleMode(e.texture,
                                    software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        SDL_UpdateTexture(e.texture, nullptr, data->pixels.data(), data->width * 4);
        e.version = data->version;
        if (releasesPixels) textures.release(id);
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
        windowCache_->releasesPixels = true;
        SDL_RendererInfo info{};
        windowCache_->software =
            SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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
    // Submission order breaks the last ties, which makes a plain sort stable without the
    // buffer a stable sort takes from the heap every frame.
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        if (x.screenSpace != y.screenSpace) return y.screenSpace;
        if (x.key.sortingLayer != y.key.sortingLayer)
            return x.key.sortingLayer < y.key.sortingLayer;
        if (x.key.order != y.key.order) return x.key.order < y.key.order;
        if (x.key.z != y.key.z) return x.key.z > y.key.z;
        return a < b;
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

    // Large opaque rectangles hide what was drawn before them under them, whatever lies in
    // between: such pixels need not be drawn at all (the doors over the level at its start).
    occluders_.clear();
    for (uint32_t k = 0; k < order_.size(); ++k) {
        const DrawItem& it = items[order_[k]];
        if (!opaque_[order_[k]] || it.indexCount != 6) continue;
        RectDraw r;
        const TextureData* tex = it.texture ? Textures::get().info(it.texture) : nullptr;
        if ((it.texture && !tex) || !asRect(verts_.data(), &indices[it.firstIndex], tex, r) ||
            r.empty)
            continue;
        const float x0 = std::max(r.dst.x, 0.0f), y0 = std::max(r.dst.y, 0.0f);
        const float x1 = std::min(r.dst.x + r.dst.w, pw), y1 = std::min(r.dst.y + r.dst.h, ph);
        if ((x1 - x0) * (y1 - y0) >= pw * ph / 32) occluders_.push_back({k, x0, y0, x1, y1});
    }
    // The first occluder drawn after draw position k.
    size_t nextOccluder = 0;
    auto hiddenAfter = [&](uint32_t k, float x0, float y0, float x1, float y1) {
        while (nextOccluder < occluders_.size() && occluders_[nextOccluder].position <= k)
            ++nextOccluder;
        for (size_t o = nextOccluder; o < occluders_.size(); ++o) {
            const Occluder& c = occluders_[o];
            if (x0 >= c.x0 && y0 >= c.y0 && x1 <= c.x1 && y1 <= c.y1) return true;
        }
        return false;
    };

    SDL_Rect viewport{static_cast<int>(picture.x), static_cast<int>(picture.y),
                      static_cast<int>(picture.w), static_cast<int>(picture.h)};
    SDL_RenderSetViewport(target, &viewport);
    batch_.clear();
    TextureId current = 0;
    bool currentOpaque = false;
    auto blendOf = [](bool opaque) { return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; };
    // A fill waits for the next draw: fills of the same pixels one after another (fades and
    // dimmers stacked on the whole picture) become one, blended as the two would be.
    struct Fill {
        SDL_FRect rect;
        float r, g, b, a;       // 0…1
        uint32_t position = 0;  ///< draw position of the last fill folded in
    };
    std::optional<Fill> pendingFill;
    auto drawPendingFill = [&] {
        if (!pendingFill) return;
        const Fill& f = *pendingFill;
        auto byte = [](float v) {
            return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
        };
        Uint8 a = byte(f.a);
        SDL_SetRenderDrawBlendMode(target, blendOf(a == 255));
        SDL_SetRenderDrawColor(target, byte(f.r), byte(f.g), byte(f.b), a);
        // The parts that no later opaque rectangle hides (whole pixels on both sides).
        SDL_FRect parts[16];
        int n = 1;
        parts[0] = f.rect;
        for (const Occluder& c : occluders_) {
            if (c.position <= f.position) continue;
            SDL_FRect next[16];
            int m = 0;
            bool full = false;
            for (int i = 0; i < n && !full; ++i) {
                const SDL_FRect& p = parts[i];
                float px1 = p.x + p.w, py1 = p.y + p.h;
                float ix0 = std::max(p.x, c.x0), iy0 = std::max(p.y, c.y0);
                float ix1 = std::min(px1, c.x1), iy1 = std::min(py1, c.y1);
                if (ix1 <= ix0 || iy1 <= iy0) {
                    next[m++] = p;
                    continue;
                }
                if (m + 4 > 16) {
                    full = true;
                    break;
                }
                if (iy0 > p.y) next[m++] = {p.x, p.y, p.w, iy0 - p.y};        // above
                if (py1 > iy1) next[m++] = {p.x, iy1, p.w, py1 - iy1};        // below
                if (ix0 > p.x) next[m++] = {p.x, iy0, ix0 - p.x, iy1 - iy0};  // left
                if (px1 > ix1) next[m++] = {ix1, iy0, px1 - ix1, iy1 - iy0};  // right
            }
            if (full) break;  // too many pieces: draw what is left as it is
            std::copy(next, next + m, parts);
            n = m;
        }
        for (int i = 0; i < n; ++i) {
            SDL_RenderFillRectF(target, &parts[i]);
            ++stats.drawCalls;
        }
        pendingFill.reset();
    };
    auto addFill = [&](const SDL_FRect& dst, const SDL_Color& c, bool opaque, uint32_t position) {
        float x0 = std::max(dst.x, 0.0f), y0 = std::max(dst.y, 0.0f);
        float x1 = std::min(dst.x + dst.w, std::floor(pw)),
              y1 = std::min(dst.y + dst.h, std::floor(ph));
        if (x1 <= x0 || y1 <= y0) return;
        Fill f{{x0, y0, x1 - x0, y1 - y0},   c.r / 255.0f, c.g / 255.0f, c.b / 255.0f,
               opaque ? 1.0f : c.a / 255.0f, position};
        const SDL_FRect& at = pendingFill ? pendingFill->rect : f.rect;
        if (pendingFill && at.x == f.rect.x && at.y == f.rect.y && at.w == f.rect.w &&
            at.h == f.rect.h) {
            // f over the pending one: the alpha of both together, and the colour they give.
            const Fill& under = *pendingFill;
            float a = f.a + under.a * (1 - f.a);
            if (a > 0) {
                auto mix = [&](float top, float below) {
                    return (top * f.a + below * under.a * (1 - f.a)) / a;
                };
                f = {f.rect, mix(f.r, under.r), mix(f.g, under.g), mix(f.b, under.b), a, position};
            }
            pendingFill = f;
            return;
        }
        drawPendingFill();
        pendingFill = f;
    };
    auto flush = [&] {
        if (batch_.empty()) return;
        drawPendingFill();
        SDL_BlendMode mode = blendOf(currentOpaque);
        SDL_Texture* texture = cache.get(current);
        if (!texture && !currentOpaque && cache.software) texture = cache.whiteTexel();
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(target, mode);
        // SDL's software renderer draws two triangles that share an edge and make a rectangle
        // as one rectangle, and then blends every later triangle of the same call through a
        // scratch surface of its own (the same pixels, at a heap allocation and a blit each).
        // A call is cut wherever the next triangle shares no edge with the last: SDL pairs
        // nothing across such a cut, so it draws the same, and a rectangle it finds only
        // touches the triangles of its own shape.
        const int* tri = batch_.data();
        const int count = static_cast<int>(batch_.size());
        int start = 0;
        for (int t = 3; t <= count; t += 3) {
            if (t < count) {
                int common = 0;
                for (int a = t - 3; a < t; ++a)
                    for (int b = t; b < t + 3; ++b) common += tri[a] == tri[b];
                if (common == 2) continue;
            }
            SDL_RenderGeometry(target, texture, verts_.data(), static_cast<int>(verts_.size()),
                               tri + start, t - start);
            start = t;
        }
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(batch_.size() / 3);
        batch_.clear();
    };
    // A rectangle goes to SDL as one: a copy of a texture region (flipped as needed), or a
    // fill. The software renderer would otherwise look for rectangles in the triangles itself,
    // or rasterise them, which costs far more for the same pixels.
    // Offscreen, copies are drawn by our own blitter, which gives SDL's pixels at a fraction of
    // its cost (see SoftwareCopy.h); triangles and fills still go to SDL.
    const bool direct = offscreen_ && target == offscreen_->renderer;
    auto asCopy = [&](const RectDraw& r, bool opaque) {
        softcopy::Copy c;
        c.srcX = r.src.x, c.srcY = r.src.y, c.srcW = r.src.w, c.srcH = r.src.h;
        // Whole pixels, cut towards zero as SDL cuts a copy's rectangle.
        c.dstX = static_cast<int>(picture.x + r.dst.x);
        c.dstY = static_cast<int>(picture.y + r.dst.y);
        c.dstW = static_cast<int>(r.dst.w), c.dstH = static_cast<int>(r.dst.h);
        c.flipX = r.flip & SDL_FLIP_HORIZONTAL;
        c.flipY = r.flip & SDL_FLIP_VERTICAL;
        c.blend = !opaque;
        c.r = r.color.r, c.g = r.color.g, c.b = r.color.b, c.a = r.color.a;
        return c;
    };
    // What is drawn later over a copy hides its pixels there whatever they are: rows that a
    // later copy covers with opaque texels from edge to edge (a landscape's ground), and strips
    // along the copy's sides that a later opaque rectangle covers from its top to its bottom
    // (or side to side), such as the doors over the level at its start.
    auto hideCoveredEdges = [&](softcopy::Copy& c, uint32_t position) {
        c.clipX0 = std::max(0, c.dstX), c.clipX1 = std::min(static_cast<int>(pw), c.dstX + c.dstW);
        c.clipY0 = std::max(0, c.dstY), c.clipY1 = std::min(static_cast<int>(ph), c.dstY + c.dstH);
        for (const Band& b : bands_)
            if (b.position > position) c.clipY1 = std::min(c.clipY1, b.top);
        for (int pass = 0; pass < 2; ++pass)
            for (const Occluder& o : occluders_) {
                if (o.position <= position) continue;
                const int x0 = static_cast<int>(o.x0), x1 = static_cast<int>(o.x1);
                const int y0 = static_cast<int>(o.y0), y1 = static_cast<int>(o.y1);
                if (y0 <= c.clipY0 && y1 >= c.clipY1) {
                    if (x0 <= c.clipX0 && x1 > c.clipX0) c.clipX0 = x1;
                    if (x0 < c.clipX1 && x1 >= c.clipX1) c.clipX1 = x0;
                }
                if (x0 <= c.clipX0 && x1 >= c.clipX1) {
                    if (y0 <= c.clipY0 && y1 > c.clipY0) c.clipY0 = y1;
                    if (y0 < c.clipY1 && y1 >= c.clipY1) c.clipY1 = y0;
                }
            }
    };
    auto drawRect = [&](const RectDraw& r, TextureId textureId, bool opaque, uint32_t position) {
        if (r.empty) return;
        SDL_BlendMode mode = blendOf(opaque);
        ++stats.rects;
        if (textureId == 0) {
            addFill(r.dst, r.color, opaque, position);
        } else if (direct) {
            // Straight into the offscreen picture, after what SDL holds queued before it.
            const TextureData* data = Textures::get().data(textureId);
            if (!data) return;
            drawPendingFill();
            SDL_RenderFlush(target);
            softcopy::Copy c = asCopy(r, opaque);
            hideCoveredEdges(c, position);
            SDL_Surface* s = offscreen_->surface;
            softcopy::draw({static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4},
                           {data->pixels.data(), data->width, data->height, data->width}, c);
            if (onOffscreenCopy) onOffscreenCopy(textureId, c);
            ++stats.drawCalls;
        } else {
            SDL_Texture* texture = cache.get(textureId);
            if (!texture) return;
            drawPendingFill();
            SDL_SetTextureBlendMode(texture, mode);
            bool tinted = r.color.r != 255 || r.color.g != 255 || r.color.b != 255;
            if (tinted) SDL_SetTextureColorMod(texture, r.color.r, r.color.g, r.color.b);
            if (r.color.a != 255) SDL_SetTextureAlphaMod(texture, r.color.a);
            if (r.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(target, texture, &r.src, &r.dst);
            else
                SDL_RenderCopyExF(target, texture, &r.src, &r.dst, 0, nullptr, r.flip);
            // Triangles of the same texture carry their colour in their vertices.
            if (tinted) SDL_SetTextureColorMod(texture, 255, 255, 255);
            if (r.color.a != 255) SDL_SetTextureAlphaMod(texture, 255);
            ++stats.drawCalls;
        }
    };
    // The software renderer scales a copy that reaches past the picture's edge through a
    // scratch surface made for it, of the copy's whole size; cut down to what reaches the
    // picture, it stays small. (As two triangles, a copy as large as a background strip would
    // show a seam along their diagonal.)
    auto clipsScaled = [&](const RectDraw& r, const TextureData* texture) {
        return texture && cache.software &&
               (r.src.w != static_cast<int>(r.dst.w) || r.src.h != static_cast<int>(r.dst.h)) &&
               (r.dst.x < 0 || r.dst.y < 0 || r.dst.x + r.dst.w > pw || r.dst.y + r.dst.h > ph);
    };
    // A landscape layer's solid ground: a single copy as wide as the picture whose texels are
    // opaque from some row to the bottom of the picture replaces those rows whole, so the
    // copies drawn before it (the layers behind) stop above them. Pixels it replaces come out
    // the same whatever was under them.
    bands_.clear();
    if (direct) {
        const int width = static_cast<int>(pw), height = static_cast<int>(ph);
        for (uint32_t k = 0; k < order_.size(); ++k) {
            const DrawItem& it = items[order_[k]];
            if (it.indexCount != 6 || it.texture == 0) continue;
            const TextureData* tex = Textures::get().info(it.texture);
            RectDraw r;
            if (!tex || tex->atlas || !asRect(verts_.data(), &indices[it.firstIndex], tex, r) ||
                r.empty)
                continue;
            if (clipsScaled(r, tex)) clipToPicture(r, pw, ph);
            const softcopy::Copy c = asCopy(r, opaque_[order_[k]]);
            if (r.empty || c.flipY || c.a != 255 || c.dstX > 0 || c.dstX + c.dstW < width ||
                c.dstY + c.dstH < height || c.dstW <= 0 || c.dstH <= 0)
                continue;
            const int opaqueFrom = Textures::get().opaqueBelow(it.texture);
            if (opaqueFrom >= c.srcY + c.srcH) continue;
            // The first row that samples an opaque texel row, stepping as the copy does.
            const int64_t inc = (static_cast<int64_t>(c.srcH) << 16) / c.dstH;
            int top = c.dstY;
            while (top < c.dstY + c.dstH &&
                   c.srcY + static_cast<int>((inc / 2 + (top - c.dstY) * inc) >> 16) < opaqueFrom)
                ++top;
            bands_.push_back({k, std::max(top, 0)});
        }
    }
    for (uint32_t k = 0; k < order_.size(); ++k) {
        const uint32_t i = order_[k];
        const DrawItem& it = items[i];
        if (it.indexCount == 0) continue;
        Rect box = pixelBounds(verts_.data(), it);
        if (box.xMax() < 0 || box.yMax() < 0 || box.x > pw || box.y > ph ||
            hiddenAfter(k, std::floor(box.x), std::floor(box.y), std::ceil(box.xMax()),
                        std::ceil(box.yMax()))) {
            ++stats.culled;
            continue;
        }
        const TextureData* tex = it.texture ? Textures::get().info(it.texture) : nullptr;
        if (it.texture && !tex) continue;
        auto batchFor = [&] {
            if (it.texture == current && opaque_[i] == currentOpaque) return;
            flush();
            current = it.texture;
            currentOpaque = opaque_[i];
        };
        // Triangles two at a time: a pair that makes a rectangle is drawn as one, the rest are
        // batched in order.
        const uint32_t endIndex = it.firstIndex + it.indexCount;
        uint32_t t = it.firstIndex;
        for (; t + 6 <= endIndex; t += 6) {
            RectDraw r;
            if (asRect(verts_.data(), &indices[t], tex, r)) {
                if (clipsScaled(r, tex)) clipToPicture(r, pw, ph);
                flush();
                drawRect(r, it.texture, opaque_[i], k);
                continue;
            }
            batchFor();
            for (uint32_t j = t; j < t + 6; ++j) batch_.push_back(static_cast<int>(indices[j]));
        }
        if (t < endIndex) batchFor();
        for (; t < endIndex; ++t) batch_.push_back(static_cast<int>(indices[t]));
    }
    flush();
    drawPendingFill();
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_RenderSetViewport(target, nullptr);
    lastStats_ = stats;
    return stats;
}

bool Renderer::drawOffscreen(int width, int height) {
    assert(width > 0 && height > 0);
    if (!offscreen_ || offscreen_->surface->w != width || offscreen_->surface->h != height) {
        offscreen_.reset();
        auto o = std::make_unique<Offscreen>();
        // ARGB8888: the format SDL's software blending has fast paths for.
        o->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (o->surface) o->renderer = SDL_CreateSoftwareRenderer(o->surface);
        if (!o->renderer) {
            Log::error("cannot draw offscreen: ", SDL_GetError());
            return false;
        }
        o->cache.renderer = o->renderer;
        o->cache.software = true;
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
    return true;
}

Picture Renderer::offscreenPicture() const {
    Picture p;
    if (!offscreen_) return p;
    SDL_Surface* s = offscreen_->surface;
    p.width = s->w;
    p.height = s->h;
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    SDL_LockSurface(s);
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            y * s->pitch);
        uint32_t* out = &p.pixels[static_cast<size_t>(y) * p.width];
        // 0xAARRGGBB to the bytes R, G, B, A; the picture is opaque, whatever the blending left
        // in the alpha channel.
        for (int x = 0; x < p.width; ++x) {
            uint32_t v = row[x];
            out[x] = 0xff000000u | (v & 0x0000ff00u) | ((v >> 16) & 0xffu) | ((v & 0xffu) << 16);
        }
    }
    SDL_UnlockSurface(s);
    return p;
}

Picture Renderer::renderOffscreen(int width, int height) {
    if (!drawOffscreen(width, height)) return {};
    return offscreenPicture();
}

bool Renderer::drawOffscreenFrame(int width, int height) {
    return drawOffscreen(width, height);
}

bool Renderer::saveScreenshot(const std::string& file, int width, int height) {
    if (!drawOffscreen(width, height)) return false;
    SDL_Surface* s = offscreen_->surface;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] |= 0xff000000u;  // opaque, as a picture is
    }
    SDL_UnlockSurface(s);
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) Log::error("cannot write the screenshot ", file, ": ", IMG_GetError());
    return ok;
}

const Sprite& Renderer::captureScreen() {
    Picture p = renderOffscreen(Screen::width(), Screen::height());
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
