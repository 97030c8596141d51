/*
 * Turns UTF-8 text into textured quads. Font::get finds and opens the font once; layout splits the
 * text into lines, asks glyph for each character and places the quads, and submit adds them to a
 * DrawList. Glyphs are drawn on first use into one shared atlas texture, which is wiped when full.
 * Each wipe raises the epoch and makes earlier texture coordinates stale, so CachedLayout compares
 * the epoch before it reuses a layout.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/render/Textures.h"

namespace gunline {

namespace {

/// Next code point of UTF-8 text; malformed bytes read as U+FFFD.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
    // Needs i < s.size() and moves i on by at least one byte, so callers' loops end.
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte. For C3 A9, extra is 1, C3 & 1F gives 3, and (3 <<
    // 6) | 29 gives E9, "é".
    uint32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so it is read next as a start of its
        // own: C3 41 gives U+FFFD and then "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

std::vector<std::u32string> splitLines(std::string_view text) {
    // Starts with one line, so empty text still has a line and its height; a final newline adds an
    // empty line.
    std::vector<std::u32string> lines(1);
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = nextCodepoint(text, i);
        if (cp == '\r') continue;
        if (cp == '\n') {
            lines.emplace_back();
            continue;
        }
        lines.back().push_back(cp);
    }
    return lines;
}

}  // namespace

std::string Font::findFontFile(std::string& error) {
    // A GUNLINE_FONT that names no file is an error and does not fall back to fontconfig; an empty
    // one counts as unset.
    if (const char* env = std::getenv("GUNLINE_FONT"); env && *env) {
        if (std::filesystem::is_regular_file(env)) return env;
        error = std::string("GUNLINE_FONT names ") + env + ", which is not a font file";
        return {};
    }
    std::string found;
    // A configuration of our own, freed after the one look-up (the font is opened by file).
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
        // fontconfig expects both substitutions to be made on a pattern before it is matched.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            // fontconfig always answers with some font; only DejaVu Sans itself is ours to use.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                std::string_view(reinterpret_cast<char*>(family)) == "DejaVu Sans")
                found = reinterpret_cast<char*>(file);
            // The file and family strings belong to the match, so the path had to be copied into
            // found before this.
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        FcConfigDestroy(config);
    }
    if (found.empty())
        error =
            "no font found: install the DejaVu Sans font (Debian package fonts-dejavu-core) or set "
            "GUNLINE_FONT to a .ttf file";
    return found;
}

Font& Font::get() {
    static std::unique_ptr<Font> font;
    // If the search or the constructor throws, font stays null and the next call tries again.
    if (!font) {
        std::string error;
        std::string file = findFontFile(error);
        if (file.empty()) throw std::runtime_error(error);
        font.reset(new Font(file));
    }
    return *font;
}

Font::Font(const std::string& file) : file_(file) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    face(kBaseSize);  // the file must open
}

Font::~Font() {
    for (auto& [size, f] : faces_)
        if (f.font) TTF_CloseFont(static_cast<TTF_Font*>(f.font));
}

// Picks the ladder size nearest to the wanted pixel height: size 0.5 at 90 pixels per unit wants
// 45, and 46 is nearer than 43. On a tie the smaller stays, so 23 gives 22. Few distinct sizes
// mean fewer faces to open and fewer glyph copies in the atlas.
int Font::rasterSize(float size, float pixelsPerUnit) {
    // Steps of about 6 %: a glyph is never drawn more than 3 % larger or smaller than made.
    static constexpr int kLadder[] = {
        6,  7,  8,  9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21, 22, 24,
        26, 28, 30, 32, 34,  36,  38,  40,  43,  46,  49,  52,  55,  58,  62,  66, 70, 74,
        78, 83, 88, 94, 100, 106, 112, 119, 126, 134, 142, 151, 160, 170, 180, 192};
    float want = size * pixelsPerUnit;
    // Written as a negation so that NaN also ends up here.
    if (!(want > kMinRaster)) return kMinRaster;
    if (want >= kMaxRaster) return kMaxRaster;
    int best = kLadder[0];
    for (int r : kLadder)
        if (std::fabs(static_cast<float>(r) - want) < std::fabs(static_cast<float>(best) - want))
            best = r;
    return best;
}

const Font::Face& Font::face(int raster) {
    // Clamped before the look-up, so out-of-range sizes share the face of the nearest limit.
    raster = std::clamp(raster, kMinRaster, kMaxRaster);
    if (auto it = faces_.find(raster); it != faces_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file_.c_str(), raster);
    if (!f) throw std::runtime_error(file_ + ": cannot open the font (" + TTF_GetError() + ")");
    Face made{f, TTF_FontAscent(f), TTF_FontHeight(f), TTF_FontLineSkip(f)};
    return faces_.emplace(raster, made).first->second;
}

// Empties the atlas, or makes a new texture if the old one is gone or belongs to an earlier
// generation. Glyph entries and pen are reset along with the pixels, since they describe places in
// them.
void Font::startAtlas() {
    Textures& textures = Textures::get();
    if (textureGeneration_ != textures.generation() || !textures.data(texture_)) {
        texture_ = textures.createTexture(kAtlasSize, kAtlasSize);
        textureGeneration_ = textures.generation();
    } else {
        TextureData& atlas = *textures.data(texture_);
        std::fill(atlas.pixels.begin(), atlas.pixels.end(), 0u);
        ++atlas.version;
    }
    glyphs_.clear();
    // Starting at 1 leaves an empty pixel along the edge, like the gap kept between glyphs.
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    ++epoch_;
}

// Returns a glyph's metrics and atlas place, drawing it on first use. The reference points into
// glyphs_, which startAtlas clears, so use it before the next call.
const Font::Glyph& Font::glyph(const Face& face, int raster, uint32_t cp) {
    Textures& textures = Textures::get();
    // Must come before the look-up: entries made for a lost texture would otherwise still be
    // found.
    if (textureGeneration_ != textures.generation() || !textures.data(texture_)) startAtlas();
    // The raster size fills the upper 32 bits and the code point the lower, so the same letter at
    // two sizes gets two entries.
    const uint64_t key = (static_cast<uint64_t>(raster) << 32) | cp;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    auto* f = static_cast<TTF_Font*>(face.font);
    Glyph g;
    // A character missing from the font is drawn as '?' but stored under its own code point, so
    // the next look-up finds it.
    uint32_t drawnCp = TTF_GlyphIsProvided32(f, cp) ? cp : '?';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(f, drawnCp, &minx, &maxx, &miny, &maxy, &advance);
    g.advance = advance;
    // A negative minx moves the quad left of the pen; a positive one counts as 0.
    g.offsetX = std::min(minx, 0);
    SDL_Surface* drawn = drawnCp == ' '
                             ? nullptr
                             : TTF_RenderGlyph32_Blended(f, drawnCp, SDL_Color{255, 255, 255, 255});
    // A known 32-bit format lets the pixels be copied into the atlas as whole words.
    SDL_Surface* rgba =
        drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (rgba) {
        // Glyphs fill rows from left to right. A full row moves the pen below its tallest glyph
        // plus a gap: from y 1 with a tallest glyph of 20, the next row starts at 22.
        if (penX_ + rgba->w + 1 > kAtlasSize) {
            penX_ = 1;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        // A full atlas starts again: the glyphs in use come back as their texts lay out again.
        if (penY_ + rgba->h + 1 > kAtlasSize && rgba->h + 2 <= kAtlasSize) startAtlas();
        // Still false for a glyph too tall even for an empty atlas. It gets no picture, but its
        // advance is kept so the text around it stays in place.
        if (penY_ + rgba->h + 1 <= kAtlasSize) {
            // Fetched only now, because startAtlas may just have replaced the texture.
            TextureData& atlas = *textures.data(texture_);
            SDL_LockSurface(rgba);
            // Source rows are pitch bytes apart, which may be more than the width times four.
            for (int y = 0; y < rgba->h; ++y)
                for (int x = 0; x < rgba->w; ++x)
                    atlas.pixels[static_cast<size_t>(penY_ + y) * kAtlasSize + penX_ + x] =
                        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rgba->pixels) +
                                                    y * rgba->pitch)[x];
            SDL_UnlockSurface(rgba);
            ++atlas.version;
            float inv = 1.0f / kAtlasSize;
            g.width = rgba->w;
            g.height = rgba->h;
            g.uv = {penX_ * inv, penY_ * inv, rgba->w * inv, rgba->h * inv};
            penX_ += rgba->w + 1;
            rowHeight_ = std::max(rowHeight_, rgba->h);
        }
        SDL_FreeSurface(rgba);
    }
    return glyphs_[key] = g;
}

// Measures in raster pixels and scales by k at the end, so wrapping hardly depends on the size
// text is shown at. Measuring already calls glyph, so it draws missing glyphs and may restart the
// atlas part-way; CachedLayout::get handles that by comparing epochs.
TextLayout Font::layout(std::string_view text, float size, TextAnchor anchor, Rect box,
                        float wrapWidth, float lineSpacing, int raster) {
    raster = std::clamp(raster > 0 ? raster : kBaseSize, kMinRaster, kMaxRaster);
    const Face& f = face(raster);
    auto glyph = [&](uint32_t cp) -> const Glyph& { return this->glyph(f, raster, cp); };
    // Units per raster pixel: size 0.5 at raster 50 gives 0.01.
    const float k = size / static_cast<float>(raster);
    // Wrapping works in base pixels.
    const float wrap = wrapWidth > 0 ? wrapWidth / k : 0;
    struct Line {
        std::u32string chars;
        float width = 0;
    };
    std::vector<Line> lines;
    auto width = [&](const std::u32string& s) {
        float w = 0;
        for (char32_t c : s) w += static_cast<float>(glyph(c).advance);
        return w;
    };
    for (std::u32string& raw : splitLines(text)) {
        if (wrap <= 0) {
            lines.push_back({raw, width(raw)});
            continue;
        }
        Line cur;
        size_t i = 0;
        // The <= lets an empty line go round once; at the last word, end + 1 passes the size and
        // ends the loop.
        while (i <= raw.size()) {
            size_t end = raw.find(U' ', i);
            if (end == std::u32string::npos) end = raw.size();
            std::u32string word = raw.substr(i, end - i);
            float ww = width(word);
            float space = cur.chars.empty() ? 0 : static_cast<float>(glyph(' ').advance);
            // With wrap 100 and spaces of 5, words of 60 and 30 make 95 and share a line, and a
            // further 20 would make 120 and starts the next. A word wider than the limit is not
            // split but gets a line to itself.
            if (!cur.chars.empty() && cur.width + space + ww > wrap) {
                lines.push_back(cur);
                cur = {};
                space = 0;
            }
            // A space is added only after text already on the line, so spaces at the start of a
            // wrapped line disappear.
            if (space > 0) cur.chars.push_back(U' ');
            cur.chars += word;
            cur.width += space + ww;
            i = end + 1;
        }
        lines.push_back(cur);
    }

    TextLayout out;
    // The block has one step fewer than it has lines, plus one full face height: three lines with
    // step 12 and height 10 make 34.
    const float step = static_cast<float>(f.lineSkip) * lineSpacing * k;
    const float blockH =
        (static_cast<float>(lines.size()) - 1) * step + static_cast<float>(f.height) * k;
    float blockW = 0;
    for (const Line& l : lines) blockW = std::max(blockW, l.width * k);
    out.size = {blockW, blockH};

    // Anchors count across three columns, then down three rows: 5 is column 2, row 1, the right
    // edge at middle height.
    int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    // y points up, so top is the upper edge of the first line. A block of 34 centred in a box from
    // 0 to 100 has its top at 67 and its bottom at 33.
    float top = row == 0 ? box.yMax() : row == 1 ? box.y + (box.h + blockH) * 0.5f : box.y + blockH;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float lw = l.width * k;
        // Each line is aligned by its own width, not by the width of the block.
        float x = col == 0 ? box.x : col == 1 ? box.x + (box.w - lw) * 0.5f : box.xMax() - lw;
        float lineTop = top - static_cast<float>(li) * step;
        for (char32_t c : l.chars) {
            const Glyph& g = glyph(c);
            if (g.width > 0)
                out.glyphs.push_back(
                    {{x + g.offsetX * k, lineTop - g.height * k, g.width * k, g.height * k}, g.uv});
            x += g.advance * k;
        }
    }
    return out;
}

// Returns the kept layout while all inputs and the atlas are unchanged, and lays out anew
// otherwise. The reference shows the new result after a later call that lays out again.
const TextLayout& CachedLayout::get(Font& font, std::string_view text, float size,
                                    TextAnchor anchor, Rect box, float wrapWidth, float lineSpacing,
                                    int raster) {
    uint32_t generation = Textures::get().generation();
    if (valid_ && text == text_ && size == size_ && anchor == anchor_ && box.x == box_.x &&
        box.y == box_.y && box.w == box_.w && box.h == box_.h && wrapWidth == wrap_ &&
        lineSpacing == spacing_ && raster == raster_ && generation == generation_ &&
        font.texture() == atlas_ && font.epoch() == fontEpoch_)
        return layout_;
    const uint32_t before = font.epoch();
    layout_ = font.layout(text, size, anchor, box, wrapWidth, lineSpacing, raster);
    // The atlas started again half-way: the glyphs laid out first went with it.
    if (font.epoch() != before)
        layout_ = font.layout(text, size, anchor, box, wrapWidth, lineSpacing, raster);
    raster_ = raster;
    text_ = text;
    size_ = size;
    anchor_ = anchor;
    box_ = box;
    wrap_ = wrapWidth;
    spacing_ = lineSpacing;
    generation_ = generation;
    // Texture and epoch are read after the layout, which may itself have changed them; older
    // values would make the next call miss.
    atlas_ = font.texture();
    fontEpoch_ = font.epoch();
    valid_ = true;
    return layout_;
}

// Runs a full layout without wrapping, so it can also fill or restart the atlas. Empty text
// measures zero wide and one line high.
Vec2 Font::measure(std::string_view text, float size, int raster) {
    return layout(text, size, TextAnchor::UpperLeft, {}, 0, 1, raster).size;
}

void Font::submit(DrawList& out, const SortKey& key, const TextLayout& layout, const Affine2& m,
                  Color color, bool screenSpace, TextureId texture) {
    if (layout.glyphs.empty()) return;
    // One item per text keeps the sort short; the quads share the item's key.
    thread_local std::vector<Vertex> verts;
    // Kept between calls, one pair per thread, so their memory is reused; DrawList::add copies the
    // contents.
    thread_local std::vector<uint32_t> idx;
    verts.clear();
    idx.clear();
    for (const GlyphQuad& q : layout.glyphs) {
        const Rect& r = q.rect;
        const Rect& uv = q.uv;
        auto base = static_cast<uint32_t>(verts.size());
        // Image rows run downwards while y points up, so the bottom corners take uv.yMax().
        verts.push_back({m.apply({r.x, r.y}), color, {uv.x, uv.yMax()}});
        verts.push_back({m.apply({r.xMax(), r.y}), color, {uv.xMax(), uv.yMax()}});
        verts.push_back({m.apply({r.xMax(), r.yMax()}), color, {uv.xMax(), uv.y}});
        verts.push_back({m.apply({r.x, r.yMax()}), color, {uv.x, uv.y}});
        // Two triangles per quad: the third quad has base 8 and gives 8, 9, 10 and 8, 10, 11.
        // DrawList::add then shifts these by the vertices it already holds.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + i);
    }
    out.add(key, texture, verts.data(), static_cast<uint32_t>(verts.size()), idx.data(),
            static_cast<uint32_t>(idx.size()), screenSpace);
}

}  // namespace gunline
