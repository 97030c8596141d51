#include "platform/ui/Text.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Text);

void Text::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, text);
    GUNLINE_FIELD(f, fontSize);  // canvas pixels per line
    GUNLINE_FIELD(f, color);
    describeAnchor(f, "alignment", alignment);
    GUNLINE_FIELD(f, lineSpacing);
    GUNLINE_FIELD(f, wrap);
    GUNLINE_FIELD(f, raycastTarget);
    GUNLINE_FIELD(f, outlineColor);
    GUNLINE_FIELD(f, outlineWidth);
    GUNLINE_FIELD(f, shadowColor);
    GUNLINE_FIELD(f, shadowOffset);
}

Vec2 Text::preferredSize() const {
    try {
        const float size = static_cast<float>(fontSize);
        return Font::get().measure(text, size, Font::rasterSize(size, Screen::canvasScale()));
    } catch (const std::exception&) {
        return {};
    }
}

void Text::submitUi(DrawList& out, const SortKey& key, Color t) {
    RectTransform* rt = rectTransform();
    Color c = color * tint * t;
    if (!rt || text.empty() || c.a <= 0) return;
    try {
        Font& font = Font::get();
        Rect r = rt->rect();
        // Drawn at the size it has on the screen: the canvas's reference pixels scaled to the
        // window's (a popup growing in takes the glyphs of its resting size).
        const float size = static_cast<float>(fontSize);
        const TextLayout& l =
            layout_.get(font, text, size, alignment, r, wrap ? r.w : 0, lineSpacing,
                        Font::rasterSize(size, Screen::canvasScale()));
        const Affine2& m = transform().localToWorld();
        // Titles: a drop shadow, then an outline of copies around the text, then the text.
        auto copy = [&](Vec2 offset, Color k) {
            Affine2 moved = m;
            moved.tx += offset.x;
            moved.ty += offset.y;
            Font::submit(out, key, l, moved, k * Color{1, 1, 1, color.a} * tint * t, true,
                         font.texture());
        };
        if (shadowColor.a > 0) copy(shadowOffset, shadowColor);
        if (outlineColor.a > 0) {
            static constexpr Vec2 kAround[8] = {{1, 0},        {-1, 0},       {0, 1},
                                                {0, -1},       {0.7f, 0.7f},  {-0.7f, 0.7f},
                                                {0.7f, -0.7f}, {-0.7f, -0.7f}};
            for (Vec2 d : kAround) copy(d * outlineWidth, outlineColor);
        }
        Font::submit(out, key, l, m, c, true, font.texture());
    } catch (const std::exception& e) {
        static bool told = false;
        if (!told) Log::error(e.what());
        told = true;
    }
}

}  // namespace gunline
