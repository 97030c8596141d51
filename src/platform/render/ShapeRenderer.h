#pragma once
// ShapeRenderer: a vector shape in the world — rectangle, ellipse or polygon — filled, with an
// optional outline, at its object's transform.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Renderable.h"

namespace gunline {

class ShapeRenderer : public Renderable {
    GUNLINE_COMPONENT(ShapeRenderer)
  public:
    enum class Shape { Rectangle, Ellipse, Polygon };
    Shape shape = Shape::Rectangle;
    Vec2 size{1, 1};           ///< world units (rectangle and ellipse), centred on the object
    std::vector<Vec2> points;  ///< polygon outline, local units
    Color fillColor = Color::white();
    Color outlineColor = Color::black();
    float outlineWidth = 0;  ///< world units; 0: no outline
    std::string sortingLayerName = "Default";

    void describe(FieldVisitor& f) override;
    void submit(DrawList& out) override;

  private:
    /// The outline in local units, worked out again only when the shape changes.
    const std::vector<Vec2>& outlinePoints();
    std::vector<Vec2> outline_;
    Shape outlineShape_ = Shape::Rectangle;
    Vec2 outlineSize_{};
    bool outlineValid_ = false;
};

}  // namespace gunline
