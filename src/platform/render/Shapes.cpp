/*
 * Builds untextured triangles for simple shapes and adds them to a draw list. Points are worked
 * out in local units and go through the matrix only when vertices are written, so widths and
 * gradients follow the object's scale. Filled polygons pass through ear clipping, while ellipses,
 * outlines and rectangles have index patterns known in advance. Apart from rectangles, the drawing
 * functions share per-thread scratch buffers, so each must reset them before filling and the next
 * shape overwrites their contents.
 */
#include "platform/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gunline::shapes {

namespace {
// Twice the signed area of triangle o, a, b: positive when the turn is counter-clockwise, zero
// when the points lie on one line.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Holds only for a counter-clockwise triangle; a point on an edge or corner counts as inside.
bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Scratch buffers kept from frame to frame, so drawing shapes allocates nothing once warm.
thread_local std::vector<uint32_t> tScratchIndices;
// Separate from the index buffer, because triangulation reads corners here while appending
// triangles there.
thread_local std::vector<uint32_t> tScratchCorners;
thread_local std::vector<Vertex> tScratchVertices;
thread_local std::vector<Vec2> tScratchPoints;

/// Appends the triangles of a simple polygon to `tris`.
void triangulateInto(std::span<const Vec2> pts, std::vector<uint32_t>& tris) {
    size_t n = pts.size();
    if (n < 3) return;
    // Twice the signed area, used only for its sign: the unit square taken counter-clockwise gives
    // 2, and clockwise -2.
    float area = 0;
    for (size_t i = 0; i < n; ++i)
        area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
    std::vector<uint32_t>& v = tScratchCorners;
    v.resize(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint32_t>(area >= 0 ? i : n - 1 - i);  // counter-clockwise
    size_t guard = 0;
    // Each pass removes one corner or leaves the loop, so n points need at most n - 3 passes, well
    // within the guard.
    while (v.size() > 3 && guard++ < 4 * n) {
        bool clipped = false;
        for (size_t i = 0; i < v.size(); ++i) {
            uint32_t a = v[(i + v.size() - 1) % v.size()], b = v[i], c = v[(i + 1) % v.size()];
            if (cross(pts[a], pts[b], pts[c]) <= 0) continue;  // reflex corner
            bool ear = true;
            // Corners are told apart by index, so another point at the same position as a, b or c
            // still blocks this ear.
            for (uint32_t k : v)
                if (k != a && k != b && k != c && inside(pts[k], pts[a], pts[b], pts[c])) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            tris.insert(tris.end(), {a, b, c});
            v.erase(v.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // A self-touching outline has no ear left: fan the rest rather than drop it.
        if (!clipped) break;
    }
    // Also emits the last triangle when three corners remain. Clipped or fanned, n points always
    // yield n - 2 triangles.
    for (size_t i = 1; i + 1 < v.size(); ++i) tris.insert(tris.end(), {v[0], v[i], v[i + 1]});
}

void ellipsePointsInto(Vec2 c, Vec2 r, int segments, std::vector<Vec2>& pts) {
    // Fewer than three points would enclose no area. The last point stops one step short of the
    // first, since the outline closes itself.
    segments = std::max(segments, 3);
    pts.resize(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        pts[static_cast<size_t>(i)] = {c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)};
    }
}
}  // namespace

std::vector<uint32_t> triangulate(std::span<const Vec2> pts) {
    std::vector<uint32_t> tris;
    triangulateInto(pts, tris);
    return tris;
}

void gradientPolygon(DrawList& out, const SortKey& key, std::span<const Vec2> pts, Color from,
                     Color to, Vec2 start, Vec2 end, const Affine2& m, bool screenSpace) {
    std::vector<uint32_t>& tris = tScratchIndices;
    tris.clear();
    triangulateInto(pts, tris);
    if (tris.empty()) return;
    Vec2 axis = end - start;
    // The floor avoids dividing by zero: when start equals end the dot product is 0 and every
    // vertex takes the first colour.
    float len2 = std::max(axis.lengthSquared(), 1e-8f);
    std::vector<Vertex>& verts = tScratchVertices;
    verts.resize(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        // Position along the axis as a fraction, measured before the matrix is applied. With start
        // (0, 0) and end (4, 0), a point at x = 1 gives 4 / 16 = 0.25; points beyond either end
        // keep that end's colour.
        float t = clamp01(Vec2::dot(pts[i] - start, axis) / len2);
        verts[i] = {m.apply(pts[i]), lerp(from, to, t), {}};
    }
    out.add(key, 0, verts.data(), static_cast<uint32_t>(verts.size()), tris.data(),
            static_cast<uint32_t>(tris.size()), screenSpace);
}

void polygon(DrawList& out, const SortKey& key, std::span<const Vec2> pts, Color color,
             const Affine2& m, bool screenSpace) {
    // Both colours are equal, so the axis has no effect on the result; it only has to be something
    // valid.
    gradientPolygon(out, key, pts, color, color, {}, {1, 0}, m, screenSpace);
}

void outline(DrawList& out, const SortKey& key, std::span<const Vec2> pts, float width, Color color,
             const Affine2& m, bool screenSpace) {
    size_t n = pts.size();
    if (n < 2) return;
    std::vector<Vertex>& verts = tScratchVertices;
    std::vector<uint32_t>& idx = tScratchIndices;
    verts.clear();
    idx.clear();
    float h = width * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        Vec2 d = (b - a).normalized();
        Vec2 nrm{-d.y * h, d.x * h};
        // Each side a quad, stretched by half the width at both ends so corners close.
        a -= d * h;
        // With width 2, the side (0, 0) to (10, 0) becomes a quad from (-1, -1) to (11, 1). Only
        // the local copies of the end points move.
        b += d * h;
        // Read before the four corners are pushed, so the indices refer to this side's own quad:
        // the second side uses 4 to 7.
        auto base = static_cast<uint32_t>(verts.size());
        for (Vec2 p : {a - nrm, b - nrm, b + nrm, a + nrm})
            verts.push_back({m.apply(p), color, {}});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + k);
    }
    out.add(key, 0, verts.data(), static_cast<uint32_t>(verts.size()), idx.data(),
            static_cast<uint32_t>(idx.size()), screenSpace);
}

std::vector<Vec2> ellipsePoints(Vec2 c, Vec2 r, int segments) {
    std::vector<Vec2> pts;
    ellipsePointsInto(c, r, segments, pts);
    return pts;
}

void ellipse(DrawList& out, const SortKey& key, Vec2 c, Vec2 r, Color color, const Affine2& m,
             int segments, bool screenSpace) {
    // Filled in place rather than through ellipsePoints, which would allocate a new vector for
    // each ellipse.
    std::vector<Vec2>& pts = tScratchPoints;
    ellipsePointsInto(c, r, segments, pts);
    // A convex outline: a fan from the first point needs no clipping.
    std::vector<Vertex>& verts = tScratchVertices;
    verts.resize(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) verts[i] = {m.apply(pts[i]), color, {}};
    std::vector<uint32_t>& idx = tScratchIndices;
    idx.clear();
    // Every triangle shares point 0, so 24 segments make 22 triangles.
    for (uint32_t i = 1; i + 1 < pts.size(); ++i) idx.insert(idx.end(), {0u, i, i + 1});
    out.add(key, 0, verts.data(), static_cast<uint32_t>(verts.size()), idx.data(),
            static_cast<uint32_t>(idx.size()), screenSpace);
}

void rect(DrawList& out, const SortKey& key, const Rect& r, Color color, const Affine2& m,
          bool screenSpace) {
    // Corners run around the rectangle and are mapped one by one, so a rotating matrix turns the
    // quad properly.
    Vertex v[4] = {{m.apply({r.x, r.y}), color, {}},
                   {m.apply({r.xMax(), r.y}), color, {}},
                   {m.apply({r.xMax(), r.yMax()}), color, {}},
                   {m.apply({r.x, r.yMax()}), color, {}}};
    out.addQuad(key, 0, v, screenSpace);
}

}  // namespace gunline::shapes
