#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(RectTransform);

void RectTransform::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, anchorMin);
    GUNLINE_FIELD(f, anchorMax);
    GUNLINE_FIELD(f, offsetMin);  // canvas pixels
    GUNLINE_FIELD(f, offsetMax);  // canvas pixels
    GUNLINE_FIELD(f, pivot);
}

Vec2 RectTransform::anchoredPosition() const {
    // The pivot's offset from the point the pivot would take with zero offsets.
    Vec2 s = sizeDelta();
    return {offsetMin.x + pivot.x * s.x, offsetMin.y + pivot.y * s.y};
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    Vec2 d = p - anchoredPosition();
    offsetMin += d;
    offsetMax += d;
}

void RectTransform::setSizeDelta(Vec2 s) {
    Vec2 ap = anchoredPosition();
    offsetMin = {ap.x - pivot.x * s.x, ap.y - pivot.y * s.y};
    offsetMax = offsetMin + s;
}

void RectTransform::layout(const Rect& p) {
    Transform& t = transform();
    Vec3 lp = t.localPosition();
    if (hasWritten_ && (lp.x != written_.x || lp.y != written_.y)) {
        // Someone moved the element since the last layout: keep that move.
        Vec2 d{lp.x - written_.x, lp.y - written_.y};
        offsetMin += d;
        offsetMax += d;
    }
    float x0 = p.x + anchorMin.x * p.w + offsetMin.x, y0 = p.y + anchorMin.y * p.h + offsetMin.y;
    float x1 = p.x + anchorMax.x * p.w + offsetMax.x, y1 = p.y + anchorMax.y * p.h + offsetMax.y;
    float w = x1 - x0, h = y1 - y0;
    Vec2 at{x0 + pivot.x * w, y0 + pivot.y * h};
    rect_ = {-pivot.x * w, -pivot.y * h, w, h};
    if (!hasWritten_ || at.x != lp.x || at.y != lp.y) t.setLocalPosition({at.x, at.y, lp.z});
    written_ = at;
    hasWritten_ = true;
    for (auto& child : object().children())
        if (child->activeSelf())
            if (auto* rt = child->getComponent<RectTransform>()) rt->layout(rect_);
}

Vec2 RectTransform::toLocal(Vec2 p) const {
    return transform().inverseTransformPoint(p);
}

bool RectTransform::contains(Vec2 p) const {
    // An element scaled to nothing (a hidden popup) covers no point; its matrix has no inverse.
    if (std::fabs(transform().localToWorld().determinant()) < 1e-9f) return false;
    return rect_.contains(toLocal(p));
}

void RectTransform::worldCorners(Vec2 (&out)[4]) const {
    const Affine2& m = transform().localToWorld();
    out[0] = m.apply({rect_.x, rect_.y});
    out[1] = m.apply({rect_.xMax(), rect_.y});
    out[2] = m.apply({rect_.xMax(), rect_.yMax()});
    out[3] = m.apply({rect_.x, rect_.yMax()});
}

}  // namespace gunline
