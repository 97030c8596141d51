/*
 * Keeps pictures as RGBA pixels in memory, the smaller ones packed together into square atlas
 * pages. A sprite from a PNG is set up from the file's header alone: place() reserves its area,
 * and the file waits in pending_ until data() first asks for that texture and realise() decodes
 * it. sources_ keeps the same list, so that release() can drop the pixels and queue them again.
 * Pictures handed over as pixels, or read from other formats, are copied in at once and keep their
 * texture from being released. Ids are indices into textures_ plus one.
 */
#include "platform/render/Textures.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace gunline {

namespace {

/// Reads an image file as RGBA pixels; throws naming the file.
TextureData readImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        throw std::runtime_error(path + ": cannot read the image (" + IMG_GetError() + ")");
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        throw std::runtime_error(path + ": cannot convert the image (" + SDL_GetError() + ")");
    TextureData d;
    d.width = rgba->w;
    d.height = rgba->h;
    d.pixels.resize(static_cast<size_t>(d.width) * d.height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < d.height; ++y)
        std::memcpy(&d.pixels[static_cast<size_t>(y) * d.width],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(d.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return d;
}

/// The size of a PNG from its header, without decoding it: false if the file is not a PNG.
/// Throws naming the file when it cannot be read.
bool readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot read the image (no such file)");
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (in.gcount() < 24 || std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4))
        return false;
    auto be32 = [&](int at) {
        return (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) |
               uint32_t{h[at + 3]};
    };
    const uint32_t w = be32(16), hh = be32(20);
    // PNG allows up to 2³¹ − 1; no picture of ours comes near a side of 16384.
    if (w == 0 || hh == 0 || w > 16384 || hh > 16384)
        throw std::runtime_error(path + ": the image header gives a size of " + std::to_string(w) +
                                 "x" + std::to_string(hh));
    width = static_cast<int>(w);
    height = static_cast<int>(hh);
    return true;
}

/// Copies a w×h block of `src` (row length `srcStride`) to (x, y) of `dst`, repeating its edge
/// pixels into the padding so that filtered sampling at the border never picks a neighbour.
void blitPadded(TextureData& dst, int x, int y, const uint32_t* src, int srcStride, int w, int h,
                int pad) {
    for (int dy = -pad; dy < h + pad; ++dy) {
        int sy = std::clamp(dy, 0, h - 1);
        int ty = y + dy;
        if (ty < 0 || ty >= dst.height) continue;
        for (int dx = -pad; dx < w + pad; ++dx) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst.width) continue;
            // For a width of 3 and a padding of 2, dx runs from -2 to 4 and picks source columns
            // 0, 0, 0, 1, 2, 2, 2.
            int sx = std::clamp(dx, 0, w - 1);
            dst.pixels[static_cast<size_t>(ty) * dst.width + tx] =
                src[static_cast<size_t>(sy) * srcStride + sx];
        }
    }
}

}  // namespace

Textures& Textures::get() {
    static Textures t;
    return t;
}

TextureId Textures::createTexture(int width, int height, const uint32_t* rgba) {
    assert(width > 0 && height > 0);
    auto d = std::make_unique<TextureData>();
    d->width = width;
    d->height = height;
    d->pixels.resize(static_cast<size_t>(width) * height);  // zero, and untouched until drawn
    if (rgba) std::memcpy(d->pixels.data(), rgba, d->pixels.size() * 4);
    textures_.push_back(std::move(d));
    return static_cast<TextureId>(textures_.size());
}

// Null for 0 or an id not handed out. Queued pictures are decoded first, so a call may read files;
// code here that needs no pixels goes to textures_ directly.
TextureData* Textures::data(TextureId id) {
    if (id == 0 || id > textures_.size()) return nullptr;
    realise(id);
    return textures_[id - 1].get();
}

const TextureData* Textures::data(TextureId id) const {
    if (id == 0 || id > textures_.size()) return nullptr;
    realise(id);
    return textures_[id - 1].get();
}

// Decodes the pictures queued for a texture and copies each to its reserved place. The queue entry
// is removed first, so a picture that fails is logged and left clear, not tried again at the next
// data() call.
void Textures::realise(TextureId id) const {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    std::vector<Pending> pictures = std::move(it->second);
    pending_.erase(it);
    TextureData& target = *textures_[id - 1];
    const size_t size = static_cast<size_t>(target.width) * target.height;
    if (target.pixels.size() != size) target.pixels.resize(size);  // released: zero again
    // A tileset's cells share one file: it is decoded once for all of them.
    std::string file;
    TextureData image;
    bool readable = false;
    for (const Pending& p : pictures) {
        // Only the last file is kept, so cells share one decoding when they follow one another in
        // the queue, as registerTileset() adds them.
        if (p.file != file) {
            file = p.file;
            try {
                image = readImage(file);
                readable = true;
            } catch (const std::exception& e) {
                Log::error(e.what());
                readable = false;
            }
        }
        if (!readable) continue;  // left clear; the error named the file
        if (p.srcX + p.width > image.width || p.srcY + p.height > image.height) {
            Log::error(file, ": the image is ", image.width, "x", image.height,
                       ", smaller than its header said");
            continue;
        }
        blitPadded(target, p.x, p.y,
                   &image.pixels[static_cast<size_t>(p.srcY) * image.width + p.srcX], image.width,
                   p.width, p.height, p.padding);
    }
}

// To be called after writing pixels through data(): a result cached by version, such as that of
// opaqueBelow(), is worked out again only when the number changes.
void Textures::touch(TextureId id) {
    if (TextureData* d = data(id)) ++d->version;
}

void Textures::release(TextureId id) {
    if (id == 0 || id > textures_.size()) return;
    TextureData& d = *textures_[id - 1];
    auto source = sources_.find(id);
    // Pixels are dropped only if they can be read back: all of them from files, none still queued,
    // and their sources known. The texture's size and its sprites' coordinates stay valid, and the
    // next data() call fills the pixels in again.
    if (!d.fromFiles || d.pixels.empty() || pending_.count(id) || source == sources_.end()) return;
    pending_[id] = source->second;
    decltype(d.pixels)().swap(d.pixels);
}

// Packs first-fit on shelves, the horizontal strips of a page, whose height is fixed by the first
// picture put there. Each page is tried in turn, its shelves first and then the free space below
// them; failing that, a page is added. The x and y given back are the picture's own corner, inside
// its padding.
bool Textures::pack(int w, int h, TextureId& page, int& x, int& y) {
    int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
    for (Page& p : pages_) {
        for (Shelf& s : p.shelves)
            if (ph <= s.height && s.x + pw <= p.size) {
                page = p.id, x = s.x + kPadding, y = s.y + kPadding;
                s.x += pw;
                return true;
            }
        if (pw <= p.size && p.nextY + ph <= p.size) {
            p.shelves.push_back({p.nextY, ph, pw});
            page = p.id, x = kPadding, y = p.nextY + kPadding;
            p.nextY += ph;
            return true;
        }
    }
    // Pages are sized to what they hold: a small first one, and each new one twice the last,
    // up to the largest (a level's few tiles and icons need a fraction of a large page).
    int size = pages_.empty() ? kFirstPage : std::min(kPageSize, pages_.back().size * 2);
    while (size < std::max(pw, ph) && size < kPageSize) size *= 2;
    Page p{createTexture(size, size), size, {}, 0};
    data(p.id)->atlas = true;
    data(p.id)->fromFiles = true;
    pages_.push_back(p);
    // The new page must hold the picture, or this would recurse without end: kMaxPacked, the
    // largest side place() sends here, plus the padding on both sides has to fit in kPageSize.
    return pack(w, h, page, x, y);
}

// Enters the sprite and reserves its area without writing pixels: the caller must copy them in or
// queue them, using the x, y and padding set here. A picture over kMaxPacked on either side gets
// an unpadded texture of its own. A sprite of the same name is replaced.
Sprite& Textures::place(const std::string& name, int width, int height, float pixelsPerUnit,
                        Vec2 pivot, int& x, int& y, int& padding) {
    assert(width > 0 && height > 0);
    Sprite s;
    s.name = name;
    s.width = width;
    s.height = height;
    s.pixelsPerUnit = pixelsPerUnit;
    s.pivot = pivot;
    if (width > kMaxPacked || height > kMaxPacked) {
        s.texture = createTexture(width, height);
        textures_[s.texture - 1]->fromFiles = true;
        s.uv = {0, 0, 1, 1};
        x = y = padding = 0;
    } else {
        pack(width, height, s.texture, x, y);
        // Taken straight from textures_, because data() would decode the pictures queued for the
        // page.
        TextureData& page = *textures_[s.texture - 1];
        ++page.version;
        float inv = 1.0f / static_cast<float>(page.width);
        // On a page of 512, a picture 64 wide at x = 128 starts at u = 0.25 and spans 0.125. Pages
        // are square, so one factor serves both directions.
        s.uv = {x * inv, y * inv, width * inv, height * inv};
        padding = kPadding;
    }
    return sprites_[name] = std::move(s);
}

const Sprite& Textures::addSprite(const std::string& name, int width, int height,
                                  const uint32_t* rgba, float pixelsPerUnit, Vec2 pivot) {
    assert(rgba);
    int x = 0, y = 0, padding = 0;
    Sprite& s = place(name, width, height, pixelsPerUnit, pivot, x, y, padding);
    // A released page has no pixels to write to until data() brings them back.
    TextureData& target = *data(s.texture);
    blitPadded(target, x, y, rgba, width, width, height, padding);
    ++target.version;
    target.fromFiles = false;  // these pixels exist nowhere else
    return s;
}

void Textures::registerTileset(const std::string& name, const std::string& file, int tileWidth,
                               int tileHeight, int margin, int spacing) {
    if (tileWidth <= 0 || tileHeight <= 0)
        throw std::runtime_error(file + ": tileset \"" + name + "\" needs a positive tile size");
    if (margin < 0 || spacing < 0)
        throw std::runtime_error(file + ": tileset \"" + name +
                                 "\" needs a margin and spacing of 0 or more");
    tilesets_[name] = Tileset{file, tileWidth, tileHeight, margin, spacing};
    // Cells load with the image on first use; drop any cells of an earlier registration.
    for (auto it = sprites_.lower_bound(name + "#");
         it != sprites_.end() && it->first.starts_with(name + "#");)
        it = sprites_.erase(it);
    int width = 0, height = 0;
    const bool lazy = readPngSize(file, width, height);
    TextureData image;
    if (!lazy) {
        image = readImage(file);
        width = image.width, height = image.height;
    }
    // n tiles take 2 × margin + n × tile + (n - 1) × spacing, so one more spacing makes the sum
    // divide evenly: 72 pixels with margin 1, spacing 2 and tiles of 16 give (72 - 2 + 2) / 18 =
    // 4. A tile cut off at the edge is not counted.
    int columns = (width - 2 * margin + spacing) / (tileWidth + spacing);
    int rows = (height - 2 * margin + spacing) / (tileHeight + spacing);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            int sx = margin + c * (tileWidth + spacing), sy = margin + r * (tileHeight + spacing);
            int x = 0, y = 0, padding = 0;
            // Cells are numbered from 0 along the rows: with 4 columns, row 2, column 1 is "#9".
            // The tile width serves as pixels per unit, so a cell is one world unit wide.
            Sprite& cell =
                place(name + "#" + std::to_string(r * columns + c), tileWidth, tileHeight,
                      static_cast<float>(tileWidth), {0.5f, 0.5f}, x, y, padding);
            if (lazy) {
                const Pending picture{file, sx, sy, tileWidth, tileHeight, x, y, padding};
                pending_[cell.texture].push_back(picture);
                // Decoding empties pending_; this list stays, for release() to refill it from.
                sources_[cell.texture].push_back(picture);
                continue;
            }
            // No source is recorded for these pixels, so release() must leave the texture alone.
            data(cell.texture)->fromFiles = false;
            blitPadded(*data(cell.texture), x, y,
                       &image.pixels[static_cast<size_t>(sy) * image.width + sx], image.width,
                       tileWidth, tileHeight, padding);
        }
}

const Sprite* Textures::load(const std::string& name) {
    if (name.find('#') != std::string::npos) {
        std::string set = name.substr(0, name.find('#'));
        throw std::runtime_error(tilesets_.count(set) ? "tileset \"" + set + "\" has no cell " +
                                                            name.substr(set.size() + 1)
                                                      : "no tileset \"" + set + "\" is registered");
    }
    // The name becomes part of a path, so ".." is refused to keep it under sprites/.
    if (name.empty() || name.find("..") != std::string::npos)
        throw std::runtime_error("\"" + name + "\" is not a sprite name");
    std::string path = assetPath("sprites/" + name + ".png");
    int width = 0, height = 0;
    if (!readPngSize(path, width, height)) {
        TextureData image = readImage(path);
        return &addSprite(name, image.width, image.height, image.pixels.data());
    }
    int x = 0, y = 0, padding = 0;
    Sprite& s = place(name, width, height, 100, {0.5f, 0.5f}, x, y, padding);
    const Pending picture{path, 0, 0, width, height, x, y, padding};
    pending_[s.texture].push_back(picture);
    sources_[s.texture].push_back(picture);
    return &s;
}

const Sprite* Textures::sprite(std::string_view name) {
    // Looked up before failed_, so a cell asked for too early is found once its tileset is
    // registered.
    if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
    if (failed_.count(name)) return nullptr;
    try {
        return load(std::string(name));
    } catch (const std::exception& e) {
        Log::error("sprite \"", name, "\": ", e.what());
        // Remembering the failure keeps later calls from reading the disk and logging again, and
        // gives require() its message.
        failed_.emplace(std::string(name), e.what());
        return nullptr;
    }
}

const Sprite& Textures::require(std::string_view name) {
    if (const Sprite* s = sprite(name)) return *s;
    throw std::runtime_error("sprite \"" + std::string(name) + "\": " + failed_.find(name)->second);
}

void Textures::clear() {
    textures_.clear();
    sprites_.clear();
    failed_.clear();
    tilesets_.clear();
    pages_.clear();
    pending_.clear();
    sources_.clear();
    // Ids start from 1 again, so one kept from before may now name another texture; the changed
    // number lets its holder notice.
    ++generation_;
}

bool Textures::opaque(TextureId id, const Rect& uv) const {
    const TextureData* d = data(id);
    if (!d || d->width <= 0 || d->height <= 0) return false;
    // Sprites start and end on texel edges.
    auto texel = [](float t, int size) {
        // Rounded, not cut off, because a texel edge divided by the size and multiplied back may
        // land just under the whole number.
        return std::clamp(static_cast<int>(std::lround(t * static_cast<float>(size))), 0, size);
    };
    int x0 = texel(uv.x, d->width), x1 = texel(uv.xMax(), d->width);
    int y0 = texel(uv.y, d->height), y1 = texel(uv.yMax(), d->height);
    // A region that rounds to nothing samples its neighbours: not known to be opaque.
    if (x1 <= x0 || y1 <= y0) return false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((d->pixels[static_cast<size_t>(y) * d->width + x] >> 24) != 0xff) return false;
    return true;
}

int Textures::opaqueBelow(TextureId id) {
    TextureData* d = data(id);
    if (!d) return 0;
    if (d->opaqueBelowVersion != d->version) {
        // Scans up from the last row and stops below the first one holding a texel that is not
        // opaque. If that is row 39 of 100, the result is 40; 100 means the last row itself is not
        // opaque, and 0 that the whole texture is.
        int row = d->height;
        for (; row > 0; --row) {
            const uint32_t* p = &d->pixels[static_cast<size_t>(row - 1) * d->width];
            if (!std::all_of(p, p + d->width, [](uint32_t t) { return (t >> 24) == 0xff; })) break;
        }
        d->opaqueBelow = row;
        d->opaqueBelowVersion = d->version;
    }
    return d->opaqueBelow;
}

}  // namespace gunline
