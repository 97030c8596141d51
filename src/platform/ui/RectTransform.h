#pragma once
// RectTransform: where a UI element sits in its parent's rectangle, in canvas pixels of the
// 1280×720 reference. Anchors (0…1 of the parent) give the box the element's corners follow,
// offsets move each corner from its anchor, the pivot (0…1 of the element) is the point the
// object's transform sits on — so it is what scales and rotations turn about.
//
// Layout writes the pivot's place into the object's local position each frame. Moving that
// position from code or a tween moves the element (its offsets follow), as one expects.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace gunline {

class RectTransform : public Behaviour {
    GUNLINE_COMPONENT(RectTransform)
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 offsetMin{-50, -50};  ///< canvas pixels from the lower-left anchor
    Vec2 offsetMax{50, 50};    ///< canvas pixels from the upper-right anchor
    Vec2 pivot{0.5f, 0.5f};

    void describe(FieldVisitor& f) override;

    /// The element's rectangle in its own space (origin at the pivot), canvas pixels.
    Rect rect() const { return rect_; }
    Vec2 size() const { return {rect_.w, rect_.h}; }
    /// Offset of the pivot from the anchors' reference point (as offsets and size define it).
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    /// Size beyond the anchor box (the size itself when both anchors are equal).
    Vec2 sizeDelta() const { return offsetMax - offsetMin; }
    void setSizeDelta(Vec2 s);

    /// Lays out this element in a parent rectangle (the parent's own space), then its subtree.
    void layout(const Rect& parentRect);
    /// Whether a canvas point falls inside the element (rotations and scales included).
    bool contains(Vec2 canvasPoint) const;
    /// Canvas-space point into the element's own space.
    Vec2 toLocal(Vec2 canvasPoint) const;
    /// The element's four corners in canvas space (lower-left, lower-right, upper-right,
    /// upper-left).
    void worldCorners(Vec2 (&out)[4]) const;

  private:
    Rect rect_{-50, -50, 100, 100};
    Vec2 written_{};
    bool hasWritten_ = false;
};

}  // namespace gunline
