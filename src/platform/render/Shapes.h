#pragma once
// Vector shapes into a draw list: filled polygons (any simple outline), ellipses, rectangles,
// outlines and two-colour gradients. Skeleton attachments and debug shapes are built from these.
// Points are local and mapped through `m` (an object's local-to-world matrix).

#include <span>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace gunline {

namespace shapes {

/// A filled simple polygon (convex or not, either winding), triangulated by ear clipping.
void polygon(DrawList& out, const SortKey& key, std::span<const Vec2> points, Color color,
             const Affine2& m = {}, bool screenSpace = false);
/// A polygon whose colour runs from `from` at `start` to `to` at `end` (a linear gradient).
void gradientPolygon(DrawList& out, const SortKey& key, std::span<const Vec2> points, Color from,
                     Color to, Vec2 start, Vec2 end, const Affine2& m = {},
                     bool screenSpace = false);
/// A closed outline of `width` units along the points.
void outline(DrawList& out, const SortKey& key, std::span<const Vec2> points, float width,
             Color color, const Affine2& m = {}, bool screenSpace = false);
void ellipse(DrawList& out, const SortKey& key, Vec2 center, Vec2 radii, Color color,
             const Affine2& m = {}, int segments = 24, bool screenSpace = false);
void rect(DrawList& out, const SortKey& key, const Rect& r, Color color, const Affine2& m = {},
          bool screenSpace = false);

/// The points of an ellipse's outline.
std::vector<Vec2> ellipsePoints(Vec2 center, Vec2 radii, int segments = 24);
/// Triangle indices for a simple polygon (empty for fewer than three points).
std::vector<uint32_t> triangulate(std::span<const Vec2> points);

}  // namespace shapes

}  // namespace gunline
