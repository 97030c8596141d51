// Text is rasterised at the size it is shown: the glyphs of a text laid out for its screen size
// fill their quads one texel to a pixel (within the ladder's step), where glyphs of the base size
// would be stretched.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Font.h"

using namespace gunline;

TEST(Font, RasterSizesFollowTheScreenSizeOnALadder) {
    struct Case {
        float size, pixelsPerUnit;
        int lo, hi;  ///< the raster size within
    } cases[] = {
        {24, 1, 24, 24},     // the reference window: as written
        {96, 1, 94, 100},    // a title
        {24, 1.5f, 36, 36},  // a 1080p window
        {0.4f, 72, 28, 30},  // world text: 0.4 units at 72 pixels a unit
        {1, 1, Font::kMinRaster, Font::kMinRaster},
        {400, 2, Font::kMaxRaster, Font::kMaxRaster},
        {20, 0, Font::kMinRaster, Font::kMinRaster},
    };
    for (const Case& c : cases) {
        int r = Font::rasterSize(c.size, c.pixelsPerUnit);
        EXPECT_GE(r, c.lo) << c.size << " at " << c.pixelsPerUnit;
        EXPECT_LE(r, c.hi) << c.size << " at " << c.pixelsPerUnit;
    }
}

TEST(Font, GlyphsOfTheScreenSizeAreNotStretched) {
    Font* font = nullptr;
    try {
        font = &Font::get();
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    // Texels per pixel of the widest glyph quad: 1 when sharp.
    auto stretch = [&](float size, int raster) {
        TextLayout l = font->layout("GUNLINE", size, TextAnchor::UpperLeft, {}, 0, 1, raster);
        EXPECT_FALSE(l.glyphs.empty());
        float worst = 1;
        for (const GlyphQuad& q : l.glyphs)
            worst = std::max(worst, q.rect.w / (q.uv.w * Font::kAtlasSize));
        return worst;
    };
    EXPECT_NEAR(stretch(96, Font::rasterSize(96, 1)), 1.0f, 0.05f);
    EXPECT_NEAR(stretch(24, Font::rasterSize(24, 1)), 1.0f, 0.05f);
    EXPECT_NEAR(stretch(96, 0), 2.0f, 0.05f) << "the base size, drawn twice as large";
}
