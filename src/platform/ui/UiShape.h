#pragma once
// UiShape: a vector shape filling its rectangle on a canvas — a rounded panel, an ellipse or a
// polygon — with an optional vertical gradient, outline and drop shadow. Panels, badges,
// icons and button faces are drawn with it, so that menus need no pictures.

#include <vector>

#include "platform/ui/Graphic.h"

namespace gunline {

class UiShape : public Graphic {
    GUNLINE_COMPONENT(UiShape)
  public:
    enum class Shape { RoundedRect, Ellipse, Polygon };

    Shape shape = Shape::RoundedRect;
    float cornerRadius = 14;   ///< canvas pixels (rounded rectangles)
    std::vector<Vec2> points;  ///< polygon corners, 0…1 of the rectangle, (0, 0) lower left
    bool gradient = false;     ///< the fill runs from `color` at the bottom to `colorTop`
    Color colorTop = Color::white();
    Color outlineColor{0.1f, 0.1f, 0.12f, 1};
    float outlineWidth = 0;         ///< canvas pixels; 0: none
    Color shadowColor{0, 0, 0, 0};  ///< alpha 0: no shadow
    Vec2 shadowOffset{0, -6};       ///< canvas pixels

    void describe(FieldVisitor& f) override;
    void submitUi(DrawList& out, const SortKey& key, Color tint) override;

    /// The outline in the element's own space (canvas pixels about its pivot).
    const std::vector<Vec2>& outlinePoints();

  private:
    std::vector<Vec2> outline_;
    Rect builtFor_{};
    Shape builtShape_ = Shape::RoundedRect;
    float builtRadius_ = -1;
    size_t builtPoints_ = 0;
};

}  // namespace gunline
