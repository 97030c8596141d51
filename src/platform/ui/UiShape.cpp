/*
 * Draws a filled rounded rectangle, ellipse or polygon fitted to the element's rectangle.
 * outlinePoints() builds the contour in local units and keeps it until its inputs change, and
 * submitUi() uses that one contour for the shadow, the fill and the outline, in that order from
 * back to front. Colours and the transform are applied on submission, so fading or moving an
 * element does not rebuild the contour.
 */
#include "platform/ui/UiShape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Shapes.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(UiShape);

void UiShape::describe(FieldVisitor& f) {
    f.enumeration("shape", shape, {{"RoundedRect", 0}, {"Ellipse", 1}, {"Polygon", 2}});
    GUNLINE_FIELD(f, color);
    GUNLINE_FIELD(f, cornerRadius);
    GUNLINE_FIELD(f, points);
    GUNLINE_FIELD(f, gradient);
    GUNLINE_FIELD(f, colorTop);
    GUNLINE_FIELD(f, outlineColor);
    GUNLINE_FIELD(f, outlineWidth);
    GUNLINE_FIELD(f, shadowColor);
    GUNLINE_FIELD(f, shadowOffset);
    GUNLINE_FIELD(f, raycastTarget);
}

const std::vector<Vec2>& UiShape::outlinePoints() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // The empty test makes the first call build even if the inputs equal their starting values.
    if (r == builtFor_ && shape == builtShape_ && cornerRadius == builtRadius_ &&
        points.size() == builtPoints_ && !outline_.empty())
        return outline_;
    builtFor_ = r;
    builtShape_ = shape;
    builtRadius_ = cornerRadius;
    builtPoints_ = points.size();
    outline_.clear();
    switch (shape) {
        case Shape::Ellipse:
            outline_ =
                shapes::ellipsePoints({r.x + r.w / 2, r.y + r.h / 2}, {r.w / 2, r.h / 2}, 40);
            break;
        case Shape::Polygon:
            // Points are fractions of the rectangle: {0.5, 1} in one 200 by 100 at the origin
            // becomes {100, 100}, the middle of the top edge.
            for (Vec2 p : points) outline_.push_back({r.x + p.x * r.w, r.y + p.y * r.h});
            break;
        case Shape::RoundedRect: {
            // Opposite corners may at most meet: a radius of 30 on a 200 by 40 rectangle becomes
            // 20.
            float rad = std::clamp(cornerRadius, 0.0f, std::min(r.w, r.h) / 2);
            if (rad < 0.5f) {
                outline_ = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
                break;
            }
            constexpr int kSteps = 6;  // per quarter turn
            // Starts at the lower right and goes anticlockwise, matching the start angle of -90°
            // below.
            const Vec2 centres[4] = {{r.xMax() - rad, r.y + rad},
                                     {r.xMax() - rad, r.yMax() - rad},
                                     {r.x + rad, r.yMax() - rad},
                                     {r.x + rad, r.y + rad}};
            for (int corner = 0; corner < 4; ++corner) {
                float start = -kPi / 2 + corner * kPi / 2;
                // Both ends of the quarter turn are included, 7 points a corner and 28 in all, so
                // the straight sides join the arcs exactly.
                for (int i = 0; i <= kSteps; ++i) {
                    float a = start + (kPi / 2) * static_cast<float>(i) / kSteps;
                    outline_.push_back({centres[corner].x + rad * std::cos(a),
                                        centres[corner].y + rad * std::sin(a)});
                }
            }
            break;
        }
    }
    return outline_;
}

void UiShape::submitUi(DrawList& out, const SortKey& key, Color t) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (r.w <= 0 || r.h <= 0) return;
    const std::vector<Vec2>& pts = outlinePoints();
    if (pts.size() < 3) return;
    const Affine2& m = transform().localToWorld();
    if (std::fabs(m.determinant()) < 1e-9f) return;  // scaled to nothing: a hidden popup
    Color k = tint * t;
    if (shadowColor.a > 0) {
        // The offset is applied inside the element's transform, so the shadow's distance scales
        // and turns with the element.
        Affine2 shifted = m * Affine2::trs(shadowOffset, 0, {1, 1});
        // Only the opacity of the fill and tint reaches the shadow. With a shadow alpha of 0.5 and
        // a fill alpha of 0.5 under a white tint it is drawn at 0.25.
        shapes::polygon(out, key, pts, shadowColor * Color{1, 1, 1, k.a * color.a}, shifted, true);
    }
    Color bottom = color * k;
    // A gradient is drawn even when the bottom colour is transparent, since its top may still
    // show.
    if (gradient)
        shapes::gradientPolygon(out, key, pts, bottom, colorTop * k, {0, r.y}, {0, r.yMax()}, m,
                                true);
    else if (bottom.a > 0)
        shapes::polygon(out, key, pts, bottom, m, true);
    if (outlineWidth > 0) shapes::outline(out, key, pts, outlineWidth, outlineColor * k, m, true);
}

}  // namespace gunline
