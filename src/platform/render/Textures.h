#pragma once
// Textures: every picture the renderer draws, kept as RGBA pixels in memory (so any renderer,
// the window's or an offscreen one, can upload it) and addressed by TextureId. Small pictures
// are packed into shared atlas pages, which keeps a busy frame to a few draw calls.
//
// Sprites are loaded by name on first use: "Coin" is assets/sprites/Coin.png (sub-folders
// allowed: "UI/PauseBtn"); "Ground#12" is cell 12 of a tileset registered as "Ground". A PNG
// gives its size at once (from its header) and its pixels only when a renderer first needs them,
// so a run that never draws never decodes a picture.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Sprite.h"

namespace gunline {

/// Zeroed memory that is not written to make it so: the pages of a large texture that nothing
/// has drawn into yet (the most of a fresh atlas page or font page) are never touched and take
/// no memory.
template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, size_t) noexcept { std::free(p); }
    /// A new element is left as calloc made it: zero.
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

/// Pixels of one texture, RGBA bytes in memory order, rows from the top.
struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<uint32_t, ZeroedAllocator<uint32_t>> pixels;
    uint32_t version = 1;  ///< bumped on every change, so renderers upload again
    bool atlas = false;    ///< a shared page that packs sprites
    /// Every picture in it comes from a file, so its pixels can be dropped once a renderer
    /// holds them and decoded again when asked for (Textures::release).
    bool fromFiles = false;
    /// Textures::opaqueBelow of the pixels at `opaqueBelowVersion` (0: not yet looked at).
    int opaqueBelow = 0;
    uint32_t opaqueBelowVersion = 0;
};

class Textures {
  public:
    static constexpr int kPageSize = 2048;  ///< largest atlas page side, pixels
    static constexpr int kFirstPage = 256;  ///< the first page's side; each new one doubles
    static constexpr int kMaxPacked = 512;  ///< larger pictures get a texture of their own
    static constexpr int kPadding = 2;      ///< pixels around a packed picture (edges repeated)

    static Textures& get();

    /// The named sprite, loaded on first use; null (with one logged error per name) if it is
    /// missing or damaged.
    const Sprite* sprite(std::string_view name);
    /// The same, throwing std::runtime_error naming the file when it cannot be loaded.
    const Sprite& require(std::string_view name);
    bool has(std::string_view name) const { return sprites_.count(std::string(name)) != 0; }

    /// Registers a tileset: its cells become sprites "name#index", counted left to right, top
    /// to bottom. One tile is one world unit. Throws naming the file if the image cannot be read.
    void registerTileset(const std::string& name, const std::string& file, int tileWidth,
                         int tileHeight, int margin = 0, int spacing = 0);

    /// Adds a picture (RGBA, rows from the top) as a named sprite, packed into an atlas page.
    const Sprite& addSprite(const std::string& name, int width, int height, const uint32_t* rgba,
                            float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
    /// A texture of its own (font pages, screen captures). Pixels may be null (transparent).
    TextureId createTexture(int width, int height, const uint32_t* rgba = nullptr);
    /// A texture's size, version and kind, its pixels not decoded (they may be empty).
    const TextureData* info(TextureId id) const {
        return id == 0 || id > textures_.size() ? nullptr : textures_[id - 1].get();
    }
    /// Mutable pixels of a texture, its pictures decoded; call touch() after changing them.
    TextureData* data(TextureId id);
    const TextureData* data(TextureId id) const;
    void touch(TextureId id);
    /// Frees the pixels of a texture whose pictures all come from files (a renderer that has
    /// them uploaded calls it); they are decoded again if anyone asks for them.
    void release(TextureId id);
    /// True when every texel of the region `uv` (0…1, as in Sprite::uv) of a texture is opaque.
    bool opaque(TextureId id, const Rect& uv) const;
    /// The first row of a texture from which every row to the bottom is opaque across its whole
    /// width (its height if the last row is not): a landscape's solid ground.
    int opaqueBelow(TextureId id);
    size_t textureCount() const { return textures_.size(); }

    /// Forgets every texture and sprite (tests, shutdown).
    void clear();
    /// Changes on clear(): renderers drop what they uploaded.
    uint32_t generation() const { return generation_; }

  private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        TextureId id;
        int size;  ///< side, pixels (a power of two, so that texel edges stay exact in uv)
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    struct Tileset {
        std::string file;
        int tileWidth, tileHeight, margin, spacing;
    };
    /// A picture of a file whose pixels go to (x, y) of a texture when it is first used.
    struct Pending {
        std::string file;
        int srcX, srcY, width, height;  ///< the part of the file's picture
        int x, y;                       ///< where it goes
        int padding;                    ///< edge pixels repeated around it
    };
    const Sprite* load(const std::string& name);
    bool pack(int w, int h, TextureId& page, int& x, int& y);
    /// A sprite of w×h pixels in its place (an atlas page or a texture of its own), not drawn.
    Sprite& place(const std::string& name, int w, int h, float pixelsPerUnit, Vec2 pivot, int& x,
                  int& y, int& padding);
    /// Decodes the pictures still pending for a texture into its pixels.
    void realise(TextureId id) const;

    /// Per texture id, in the order they were placed; decoded on first use (the pixels are a
    /// cache of the files, so a const look at them may fill them in).
    mutable std::map<TextureId, std::vector<Pending>> pending_;
    /// Every file picture placed in a texture, to decode it again after a release.
    std::map<TextureId, std::vector<Pending>> sources_;

    std::vector<std::unique_ptr<TextureData>> textures_;  ///< index = id − 1
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, std::string, std::less<>> failed_;
    std::map<std::string, Tileset, std::less<>> tilesets_;
    std::vector<Page> pages_;
    uint32_t generation_ = 1;
};

}  // namespace gunline
