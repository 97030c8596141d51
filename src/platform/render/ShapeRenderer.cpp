#include "platform/render/ShapeRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Shapes.h"
#include "platform/render/SortingLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ShapeRenderer);

void ShapeRenderer::describe(FieldVisitor& f) {
    f.enumeration("shape", shape, {{"Rectangle", 0}, {"Ellipse", 1}, {"Polygon", 2}});
    f("size", size);  // world units
    f("points", points);
    f("fillColor", fillColor);
    f("outlineColor", outlineColor);
    f("outlineWidth", outlineWidth);  // world units
    f("sortingLayer", sortingLayerName);
    f("sortingOrder", orderInLayer);
}

std::vector<Vec2> ShapeRenderer::outlinePoints() const {
    switch (shape) {
        case Shape::Rectangle: {
            Vec2 h = size * 0.5f;
            return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        }
        case Shape::Ellipse:
            return shapes::ellipsePoints({}, size * 0.5f, 32);
        case Shape::Polygon:
            return points;
    }
    return {};
}

void ShapeRenderer::submit(DrawList& out) {
    sortingLayer = SortingLayers::value(sortingLayerName);
    const Affine2& m = transform().localToWorld();
    SortKey key{sortingLayer, orderInLayer, transform().position().z};
    std::vector<Vec2> pts = outlinePoints();
    if (fillColor.a > 0) shapes::polygon(out, key, pts, fillColor, m);
    if (outlineWidth > 0 && outlineColor.a > 0) shapes::outline(out, key, pts, outlineWidth, outlineColor, m);
}

}  // namespace gunline
