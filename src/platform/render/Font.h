#pragma once
// Font: the game's typeface (DejaVu Sans, found with fontconfig, or the .ttf named by
// $GUNLINE_FONT). Glyphs are rasterised at the size a text is shown on the screen (its size in
// screen pixels, rounded to a short ladder of sizes so that a window being resized makes few of
// them) into one glyph atlas texture, so that text is sharp at any window size and all text on
// screen still shares one texture and batches together. A full atlas starts again empty (the
// texts lay themselves out again).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace gunline {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Declares a text anchor field by name ("UpperLeft" … "LowerRight").
inline void describeAnchor(FieldVisitor& f, const char* name, TextAnchor& anchor) {
    static constexpr EnumName kNames[] = {
        {"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
        {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
        {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
    int v = static_cast<int>(anchor);
    f.visitEnum(name, v, kNames);
    anchor = static_cast<TextAnchor>(v);
}

/// One glyph of laid-out text: a rectangle in text space (y up, units of the requested size)
/// and its place in the atlas.
struct GlyphQuad {
    Rect rect;
    Rect uv;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    Vec2 size;  ///< extent of the text block
};

class Font;

/// A text's layout kept until the text or anything it is laid out by changes, so that a text
/// is laid out once per change rather than every frame.
class CachedLayout {
  public:
    const TextLayout& get(Font& font, std::string_view text, float size, TextAnchor anchor,
                          Rect box, float wrapWidth = 0, float lineSpacing = 1, int raster = 0);

  private:
    std::string text_;
    float size_ = 0, wrap_ = 0, spacing_ = 0;
    int raster_ = 0;
    uint32_t fontEpoch_ = 0;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    Rect box_;
    uint32_t generation_ = 0;  ///< of the textures, whose clearing empties the glyph atlas
    TextureId atlas_ = 0;
    bool valid_ = false;
    TextLayout layout_;
};

class Font {
  public:
    static constexpr int kBaseSize = 48;  ///< pixels glyphs are drawn at when no size is asked
    static constexpr int kAtlasSize = 1024;
    static constexpr int kMinRaster = 6, kMaxRaster = 192;  ///< pixels

    /// The pixel size to rasterise text of `size` units at, shown at `pixelsPerUnit` screen
    /// pixels per unit: the nearest size of the ladder.
    static int rasterSize(float size, float pixelsPerUnit);

    /// The game's font; throws std::runtime_error with the fix if no font file can be found
    /// or opened.
    static Font& get();
    /// Where the font file is: $GUNLINE_FONT, else fontconfig's match for DejaVu Sans. Empty
    /// with `error` set when there is none.
    static std::string findFontFile(std::string& error);

    /// Lays out UTF-8 text at `size` units per em-line, lines split at '\n' and, if
    /// `wrapWidth` > 0, between words. The block is placed in `box` (text space, y up) by `anchor`.
    /// Glyphs are drawn at `raster` pixels (rasterSize; 0: kBaseSize).
    TextLayout layout(std::string_view text, float size, TextAnchor anchor, Rect box,
                      float wrapWidth = 0, float lineSpacing = 1, int raster = 0);
    /// Width and height of the text block at `size` with no wrapping.
    Vec2 measure(std::string_view text, float size, int raster = 0);
    TextureId texture() const { return texture_; }
    /// Changes whenever the atlas starts again (layouts made before hold stale places).
    uint32_t epoch() const { return epoch_; }

    /// Adds the glyph quads to a draw list, mapping text space through `toOut`.
    static void submit(DrawList& out, const SortKey& key, const TextLayout& layout,
                       const Affine2& toOut, Color color, bool screenSpace, TextureId texture);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

  private:
    Font(const std::string& file);
    struct Glyph {
        Rect uv;
        int width = 0, height = 0;  ///< pixels of the atlas cell
        int offsetX = 0;            ///< left of the cell from the pen, pixels
        int advance = 0;
    };
    /// The typeface opened at one pixel size, with its line metrics.
    struct Face {
        void* font = nullptr;  ///< TTF_Font
        int ascent = 0, height = 0, lineSkip = 0;
    };
    const Face& face(int raster);
    const Glyph& glyph(const Face& f, int raster, uint32_t codepoint);
    void startAtlas();

    std::string file_;
    std::unordered_map<int, Face> faces_;
    TextureId texture_ = 0;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    uint32_t textureGeneration_ = 0;
    uint32_t epoch_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;  ///< by raster size << 32 | code point
};

}  // namespace gunline
