#pragma once
// Graphic: the base of what a canvas draws (Image, Text). The canvas lays out and draws its
// elements in hierarchy order, later siblings on top; a graphic that is a touch target
// (raycastTarget) catches pointers for the controls it belongs to.

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"

namespace gunline {

class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;  ///< catches touches

    /// The element's rectangle; null if the object has no RectTransform.
    RectTransform* rectTransform() const;
    /// Adds the graphic's triangles in canvas pixels; `tint` multiplies its colour (button looks).
    virtual void submitUi(DrawList& out, const SortKey& key, Color tint) = 0;
    /// The tint a control sets on it (pressed or disabled looks).
    Color tint = Color::white();
};

inline Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace gunline
