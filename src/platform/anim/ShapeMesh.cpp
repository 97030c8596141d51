/*
 * Turns an attachment into coloured triangles appended to a mesh. appendShape() drives the work:
 * it gets the outline in bone space, colours the corners, has the inside cut into triangles by ear
 * clipping, and then lays a quad along each edge if an outline is set. The steps rely on a
 * counter-clockwise winding, which the outline code and the triangulation each establish by the
 * sign of the area. Points stay in bone space until they are written as vertices.
 */
#include "platform/anim/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace gunline {
namespace {

// Shoelace sum: positive for counter-clockwise points with y up, negative for clockwise. The
// corners (0,0), (1,0), (1,1), (0,1) give 1.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

// Twice the signed area of triangle o, a, b: positive when b lies to the left of the line from o
// to a, zero when all three are in line.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counter-clockwise. Points on an edge or at a corner count as inside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

void shapeOutlineInto(const Attachment& a, std::vector<Vec2>& pts) {
    pts.clear();
    float hw = a.width * 0.5f, hh = a.height * 0.5f;
    switch (a.type) {
        case ShapeType::Rect:
        case ShapeType::Image:
            pts.insert(pts.end(), {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}});
            break;
        case ShapeType::Ellipse:
            // Fewer than three segments give too few points to fill, and appendShape() then adds
            // nothing.
            for (int i = 0; i < a.segments; ++i) {
                float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(a.segments);
                pts.push_back({hw * std::cos(t), hh * std::sin(t)});
            }
            break;
        case ShapeType::Polygon:
            pts.assign(a.points.begin(), a.points.end());
            if (pts.size() >= 3 && signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
            break;
    }
    Affine2 offset = Affine2::trs({a.x, a.y}, a.rotation, {1, 1});
    // Rotation and offset come last and do not change the winding.
    for (Vec2& p : pts) p = offset.apply(p);
}

std::vector<Vec2> shapeOutline(const Attachment& a) {
    std::vector<Vec2> pts;
    shapeOutlineInto(a, pts);
    return pts;
}

void triangulateInto(const std::vector<Vec2>& points, std::vector<uint32_t>& out,
                     std::vector<uint32_t>& ring) {
    out.clear();
    if (points.size() < 3) return;
    ring.resize(points.size());
    for (uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
    // Only the order of the indices is turned; they still refer to the caller's points.
    if (signedArea(points) < 0) std::reverse(ring.begin(), ring.end());
    // Ear clipping: cut off a convex corner with no other point inside, until a triangle is left.
    size_t guard = ring.size() * ring.size();
    // Each pass cuts one corner or leaves the loop, so n points take at most n - 3 passes, well
    // within the guard. Five points give two ears and one last triangle, three in all.
    while (ring.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            uint32_t ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i],
                     ic = ring[(i + 1) % ring.size()];
            Vec2 a = points[ia], b = points[ib], c = points[ic];
            // Reflex corners and corners in a straight line are no ears.
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (uint32_t j : ring)
                if (j != ia && j != ib && j != ic && inTriangle(points[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i));
            cut = true;
            // The ring has changed, so the search starts over from its first corner.
            break;
        }
        if (!cut) break;  // a degenerate outline: fill what is left as a fan
    }
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
}

std::vector<uint32_t> triangulate(const std::vector<Vec2>& points) {
    std::vector<uint32_t> out, ring;
    triangulateInto(points, out, ring);
    return out;
}

void appendShape(const Attachment& a, const Affine2& toWorld, Color tint, ShapeMesh& out) {
    // Skeletons are meshed every drawn frame: the outline and its triangles go to lists kept
    // from one shape to the next.
    thread_local std::vector<Vec2> pts;
    thread_local std::vector<uint32_t> triangles, ring;
    shapeOutlineInto(a, pts);
    if (pts.size() < 3) return;
    float yMin = pts[0].y, yMax = pts[0].y;
    for (Vec2 p : pts) yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    const Color bottom = multiply(a.fill, tint);
    const Color top = a.fillTop ? multiply(*a.fillTop, tint) : bottom;

    // Taken before the new vertices go in, since the triangle indices count from 0 for this shape
    // while the mesh may already hold others.
    uint32_t base = static_cast<uint32_t>(out.vertices.size());
    for (Vec2 p : pts) {
        // The gradient runs along the bone's y axis, so it turns with the bone: between y = -1 and
        // 1, a corner at 0 gets an even mix. A flat shape takes the bottom colour.
        float f = yMax > yMin ? (p.y - yMin) / (yMax - yMin) : 0;
        out.vertices.push_back({toWorld.apply(p), lerp(bottom, top, f), {0, 0}});
    }
    triangulateInto(pts, triangles, ring);
    for (uint32_t i : triangles) out.indices.push_back(base + i);

    if (a.outline && a.outlineWidth > 0) {
        // One quad per edge, centred on it; the corners overlap, which reads as a solid line.
        const Color c = multiply(*a.outline, tint);
        const float h = a.outlineWidth * 0.5f;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
            Vec2 d = (q - p).normalized();
            Vec2 n{-d.y * h, d.x * h};
            // Lengthening each end by half the width fills the corners: an edge from (0,0) to
            // (2,0) of width 0.2 covers -0.1 to 2.1 across and -0.1 to 0.1 up.
            Vec2 ext = d * h;
            uint32_t b = static_cast<uint32_t>(out.vertices.size());
            for (Vec2 v : {p - ext - n, q + ext - n, q + ext + n, p - ext + n})
                out.vertices.push_back({toWorld.apply(v), c, {0, 0}});
            out.indices.insert(out.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
    }
}

}  // namespace gunline
