#pragma once
// ShapeMesh: triangles of vector shapes (skeleton attachments, particles) in world space, with
// fill, vertical gradient and outline, ready for a DrawList.

#include <cstdint>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace gunline {

struct ShapeMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
};

/// The outline of an attachment in its bone's space (offset and rotation applied),
/// counter-clockwise.
std::vector<Vec2> shapeOutline(const Attachment& a);
/// The same into `out` (cleared first).
void shapeOutlineInto(const Attachment& a, std::vector<Vec2>& out);

/// Triangle indices (into `points`) filling a simple polygon, convex or not.
std::vector<uint32_t> triangulate(const std::vector<Vec2>& points);
/// The same into `out` (cleared first), with `ring` as working space.
void triangulateInto(const std::vector<Vec2>& points, std::vector<uint32_t>& out,
                     std::vector<uint32_t>& ring);

/// Adds the attachment's triangles, mapped by `toWorld` and tinted (multiplied) by `tint`.
void appendShape(const Attachment& a, const Affine2& toWorld, Color tint, ShapeMesh& out);

inline Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace gunline
