/*
 * Turns a component's shape settings into draw-list geometry. Each submit resolves the sorting
 * layer, obtains a local outline and hands it to the fill and stroke builders under one sort key,
 * with the object's matrix placing it. Rectangle and ellipse outlines are cached until shape or
 * size differs.
 */
#include "platform/render/ShapeRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Shapes.h"
#include "platform/render/SortingLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ShapeRenderer);

void ShapeRenderer::describe(FieldVisitor& f) {
    GUNLINE_ENUM_FIELD(f, shape, {{"Rectangle", 0}, {"Ellipse", 1}, {"Polygon", 2}});
    GUNLINE_FIELD(f, size);  // world units
    GUNLINE_FIELD(f, points);
    GUNLINE_FIELD(f, fillColor);
    GUNLINE_FIELD(f, outlineColor);
    GUNLINE_FIELD(f, outlineWidth);  // world units
    f.field("sortingLayer", sortingLayerName);
    f.field("sortingOrder", orderInLayer);
}

const std::vector<Vec2>& ShapeRenderer::outlinePoints() {
    // A polygon bypasses the cache: its own list is returned, so edited points show at the next
    // submit.
    if (shape == Shape::Polygon) return points;
    if (outlineValid_ && outlineShape_ == shape && outlineSize_.x == size.x &&
        outlineSize_.y == size.y)
        return outline_;
    outlineValid_ = true;
    outlineShape_ = shape;
    outlineSize_ = size;
    // Half extents centre the shape: size 4 by 2 gives corners from (-2, -1) to (2, 1).
    Vec2 h = size * 0.5f;
    if (shape == Shape::Rectangle)
        outline_ = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    else
        outline_ = shapes::ellipsePoints({}, h, 32);
    return outline_;
}

void ShapeRenderer::submit(DrawList& out) {
    sortingLayer = SortingLayers::value(sortingLayerName);
    const Affine2& m = transform().localToWorld();
    SortKey key{sortingLayer, orderInLayer, transform().position().z};
    const std::vector<Vec2>& pts = outlinePoints();
    if (fillColor.a > 0) shapes::polygon(out, key, pts, fillColor, m);
    if (outlineWidth > 0 && outlineColor.a > 0)
        shapes::outline(out, key, pts, outlineWidth, outlineColor, m);
}

}  // namespace gunline
