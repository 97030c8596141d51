#pragma once
// Font: the game's typeface (DejaVu Sans, found with fontconfig, or the .ttf named by
// $GUNLINE_FONT) rasterised once at a base size into a glyph atlas texture; every text of any
// size is laid out from it, so all text on screen shares one texture and batches together.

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
                          Rect box, float wrapWidth = 0, float lineSpacing = 1);

  private:
    std::string text_;
    float size_ = 0, wrap_ = 0, spacing_ = 0;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    Rect box_;
    uint32_t generation_ = 0;  ///< of the textures, whose clearing empties the glyph atlas
    TextureId atlas_ = 0;
    bool valid_ = false;
    TextLayout layout_;
};

class Font {
  public:
    static constexpr int kBaseSize = 48;  ///< pixels the atlas is drawn at
    static constexpr int kAtlasSize = 1024;

    /// The game's font; throws std::runtime_error with the fix if no font file can be found
    /// or opened.
    static Font& get();
    /// Where the font file is: $GUNLINE_FONT, else fontconfig's match for DejaVu Sans. Empty
    /// with `error` set when there is none.
    static std::string findFontFile(std::string& error);

    /// Lays out UTF-8 text at `size` units per em-line, lines split at '\n' and, if
    /// `wrapWidth` > 0, between words. The block is placed in `box` (text space, y up) by `anchor`.
    TextLayout layout(std::string_view text, float size, TextAnchor anchor, Rect box,
                      float wrapWidth = 0, float lineSpacing = 1);
    /// Width and height of the text block at `size` with no wrapping.
    Vec2 measure(std::string_view text, float size);
    TextureId texture() const { return texture_; }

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
    const Glyph& glyph(uint32_t codepoint);
    float lineHeight() const { return static_cast<float>(lineSkip_); }

    void* font_ = nullptr;  ///< TTF_Font
    TextureId texture_ = 0;
    int ascent_ = 0, height_ = 0, lineSkip_ = 0;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    uint32_t textureGeneration_ = 0;
    std::unordered_map<uint32_t, Glyph> glyphs_;
};

}  // namespace gunline
