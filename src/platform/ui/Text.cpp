#include "platform/ui/Text.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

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
}

Vec2 Text::preferredSize() const {
    try {
        return Font::get().measure(text, static_cast<float>(fontSize));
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
        const TextLayout& l = layout_.get(font, text, static_cast<float>(fontSize), alignment, r,
                                          wrap ? r.w : 0, lineSpacing);
        Font::submit(out, key, l, transform().localToWorld(), c, true, font.texture());
    } catch (const std::exception& e) {
        static bool told = false;
        if (!told) Log::error(e.what());
        told = true;
    }
}

}  // namespace gunline
