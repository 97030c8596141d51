/*
 * Draws a sprite or a plain colour into the element's rectangle, whole or cut to a filled part.
 * The requested name, the name last looked up and the sprite itself are kept side by side, and the
 * setters write all three together. submitUi() compares the two names to notice a change made
 * through the field, then fits the rectangle to the sprite's aspect and cuts the fill from what
 * remains.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Textures.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Image);

void Image::describe(FieldVisitor& f) {
    f.field("sprite", spriteName);
    GUNLINE_FIELD(f, color);
    GUNLINE_FIELD(f, raycastTarget);
    // "type" names the component in data files, so the field goes by another name there.
    f.enumeration("imageType", type, {{"Simple", 0}, {"Filled", 1}});
    GUNLINE_ENUM_FIELD(f, fillMethod, {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
    GUNLINE_FIELD(f, fillOrigin);
    GUNLINE_FIELD(f, fillAmount);  // 0…1
    GUNLINE_FIELD(f, fillClockwise);
    GUNLINE_FIELD(f, preserveAspect);
}

// Resolves the name set in data now, so sprite() and setNativeSize() need not wait for the first
// draw.
void Image::Awake() {
    if (!spriteName.empty()) setSprite(spriteName.name);
}

void Image::setSprite(std::string_view name) {
    spriteName.name = name;
    // Recorded even when the lookup finds nothing, so submitUi() does not repeat the search each
    // frame.
    loaded_ = name;
    const Sprite* s = name.empty() ? nullptr : Textures::get().sprite(name);
    sprite_ = s ? *s : Sprite{};
}

void Image::setSprite(const Sprite& s) {
    spriteName.name = s.name;
    // Matches the name just set; otherwise submitUi() would look the sprite up by name and replace
    // this one.
    loaded_ = s.name;
    sprite_ = s;
}

void Image::clearSprite() {
    spriteName.name.clear();
    loaded_.clear();
    sprite_ = {};
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_.valid()) return;
    // Native size is a fixed size, so the anchors close to a point where they stand.
    Vec2 mid = (rt->anchorMin + rt->anchorMax) * 0.5f;
    // Read before the offsets are zeroed, since it is computed from them, and put back once the
    // new size is set.
    Vec2 ap = rt->anchoredPosition();
    rt->anchorMin = rt->anchorMax = mid;
    rt->offsetMin = {0, 0};
    rt->offsetMax = {0, 0};
    rt->setSizeDelta({static_cast<float>(sprite_.width), static_cast<float>(sprite_.height)});
    rt->setAnchoredPosition(ap);
    // The rectangle takes the new size at once, not at the next layout.
    if (auto* parent =
            object().parent() ? object().parent()->getComponent<RectTransform>() : nullptr)
        rt->layout(parent->rect());
}

namespace {

/// The point where a ray from the rectangle's centre at `angle` (radians) leaves it.
Vec2 onBorder(const Rect& r, float angle) {
    Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    float dx = std::cos(angle), dy = std::sin(angle);
    // Distance along the ray to the left or right side; the huge value means the ray runs parallel
    // and never meets it. The nearer side wins: in a 200×100 rectangle at 45 degrees, tx is about
    // 141 and ty about 71, so the ray leaves through the top, 50 right of the centre.
    float tx = std::fabs(dx) > 1e-6f ? (r.w * 0.5f) / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? (r.h * 0.5f) / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::submitUi(DrawList& out, const SortKey& key, Color t) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (loaded_ != spriteName.name) setSprite(spriteName.name);  // changed as a field
    Color c = color * tint * t;
    if (c.a <= 0) return;
    Rect r = rt->rect();
    if (preserveAspect && sprite_.valid()) {
        float aspect = static_cast<float>(sprite_.width) / static_cast<float>(sprite_.height);
        // A square sprite in a 200×100 rectangle keeps the height and becomes 100 wide, with 50
        // free on each side.
        if (r.w / r.h > aspect) {
            float w = r.h * aspect;
            r = {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
        } else {
            float h = r.w / aspect;
            r = {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
        }
    }
    Rect uv = sprite_.valid() ? sprite_.uv : Rect{0, 0, 1, 1};
    const Affine2& m = transform().localToWorld();
    // Texture coordinates of a point of the rectangle (uv rows run top-down).
    auto uvAt = [&](Vec2 p) {
        // A part of the rectangle gets the matching part of the sprite, so a fill cuts the picture
        // instead of squeezing it.
        return Vec2{uv.x + (p.x - r.x) / r.w * uv.w, uv.y + (1 - (p.y - r.y) / r.h) * uv.h};
    };
    auto quad = [&](Rect q) {
        Vec2 p[4] = {{q.x, q.y}, {q.xMax(), q.y}, {q.xMax(), q.yMax()}, {q.x, q.yMax()}};
        Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {m.apply(p[i]), c, uvAt(p[i])};
        out.addQuad(key, sprite_.texture, v, true);
    };
    // uvAt() divides by the width and height, so an empty rectangle must leave before anything is
    // drawn.
    if (r.w <= 0 || r.h <= 0) return;
    if (type == Type::Simple || fillAmount >= 1) {
        quad(r);
        return;
    }
    float f = clamp01(fillAmount);
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // At 0.25 of a 200 wide rectangle, the right origin fills the last 50 pixels and other
            // values the first 50.
            quad(fillOrigin == Right ? Rect{r.xMax() - r.w * f, r.y, r.w * f, r.h}
                                     : Rect{r.x, r.y, r.w * f, r.h});
            return;
        case FillMethod::Vertical:
            quad(fillOrigin == Top ? Rect{r.x, r.yMax() - r.h * f, r.w, r.h * f}
                                   : Rect{r.x, r.y, r.w, r.h * f});
            return;
        case FillMethod::Radial360: {
            // A fan from the centre; between the sweep's ends and the corners it passes, the
            // border is straight, so those points make the fan exact.
            static constexpr float kOriginAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};
            float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
            // Angles grow anticlockwise with y pointing up, so a clockwise fill counts them down.
            float dir = fillClockwise ? -1.0f : 1.0f;
            float sweep = f * 2 * kPi;
            std::vector<float> steps{0, sweep};
            Vec2 ctr{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
            for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.xMax(), r.yMax()},
                                Vec2{r.x, r.yMax()}}) {
                float a = std::atan2(corner.y - ctr.y, corner.x - ctr.x);
                // The corner's angle measured from the start along the sweep, in 0 to one turn;
                // adding two turns keeps fmod's input positive. For a square filled clockwise from
                // the bottom by 0.25, the sweep is 90 degrees: the lower-left corner comes at 45
                // and is kept, the lower-right at 315 and is left out.
                float rel = std::fmod((a - start) * dir + 4 * kPi, 2 * kPi);
                if (rel > 0 && rel < sweep) steps.push_back(rel);
            }
            // The corners were added in a fixed order; the fan needs its rim points in sweep
            // order.
            std::sort(steps.begin(), steps.end());
            std::vector<Vertex> verts{{m.apply(ctr), c, uvAt(ctr)}};
            for (float s : steps) {
                Vec2 p = onBorder(r, start + dir * s);
                verts.push_back({m.apply(p), c, uvAt(p)});
            }
            std::vector<uint32_t> idx;
            // Vertex 0 is the centre. Three rim points give the triangles 0-1-2 and 0-2-3.
            for (uint32_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0u, i, i + 1});
            out.add(key, sprite_.texture, verts.data(), static_cast<uint32_t>(verts.size()),
                    idx.data(), static_cast<uint32_t>(idx.size()), true);
            return;
        }
    }
}

}  // namespace gunline
