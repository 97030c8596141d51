/*
 * Turns a sprite, colour, flips and a transform into quads for the draw list. Awake() resolves the
 * names held in the fields into a layer number and a private copy of the sprite, and submit()
 * works out corners and texture coordinates from these. submit() notices a changed layer name by
 * itself, but a changed sprite name takes effect only through setSprite() or Awake().
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Textures.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(FieldVisitor& f) {
    f.field("sprite", spriteName);
    GUNLINE_FIELD(f, color);
    GUNLINE_FIELD(f, flipX);
    GUNLINE_FIELD(f, flipY);
    GUNLINE_FIELD(f, size);  // world units, for a plain rectangle
    GUNLINE_FIELD(f, textureOffset);
    f.field("sortingLayer", sortingLayerName);
    f.field("sortingOrder", orderInLayer);
}

void SpriteRenderer::Awake() {
    setSortingLayer(sortingLayerName);
    if (!spriteName.empty()) setSprite(spriteName.name);
}

void SpriteRenderer::setSortingLayer(std::string_view name) {
    sortingLayerName = name;
    resolvedLayer_ = name;
    sortingLayer = SortingLayers::value(name);
}

void SpriteRenderer::setSprite(std::string_view name) {
    spriteName.name = name;
    const Sprite* s = name.empty() ? nullptr : Textures::get().sprite(name);
    // A copy, so that it outlives the entry in Textures, which a new registration of a tileset may
    // erase.
    sprite_ = s ? *s : Sprite{};
}

void SpriteRenderer::setSprite(const Sprite& s) {
    spriteName.name = s.name;
    sprite_ = s;
}

void SpriteRenderer::clearSprite() {
    spriteName.name.clear();
    sprite_ = {};
}

Vec2 SpriteRenderer::localSize() const {
    return sprite_.valid() ? sprite_.size() : size;
}

Rect SpriteRenderer::bounds() const {
    Vec2 sz = localSize();
    Vec2 pivot = sprite_.valid() ? sprite_.pivot : Vec2{0.5f, 0.5f};
    const Affine2& m = transform().localToWorld();
    Vec2 lo{-pivot.x * sz.x, -pivot.y * sz.y};
    Vec2 pts[4] = {m.apply(lo), m.apply({lo.x + sz.x, lo.y}), m.apply({lo.x + sz.x, lo.y + sz.y}),
                   m.apply({lo.x, lo.y + sz.y})};
    // Rotation can make any corner the outermost, so all four are compared: a 1×1 rectangle turned
    // by 45° gets bounds about 1.41 wide.
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (Vec2 p : pts)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
        y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::submit(DrawList& out) {
    if (resolvedLayer_ != sortingLayerName) setSortingLayer(sortingLayerName);
    if (color.a <= 0) return;
    Vec2 sz = localSize();
    Vec2 pivot = sprite_.valid() ? sprite_.pivot : Vec2{0.5f, 0.5f};
    Vec2 lo{-pivot.x * sz.x, -pivot.y * sz.y};
    Rect uv = sprite_.valid() ? sprite_.uv : Rect{0, 0, 1, 1};
    float u0 = uv.x, u1 = uv.xMax(), v0 = uv.yMax(), v1 = uv.y;  // v0 at the bottom edge
    if (flipY) std::swap(v0, v1);
    const Affine2& m = transform().localToWorld();
    const SortKey key{sortingLayer, orderInLayer, transform().position().z};
    // A texture offset along x wraps the picture round: the quad is drawn in two parts, split
    // where the picture's edge has scrolled to.
    float shift = textureOffset.x - std::floor(textureOffset.x);
    // Draws the strip s0…s1 of the rectangle's width with the strip t0…t1 of the picture's width,
    // both as fractions from the left.
    auto part = [&](float s0, float s1, float t0, float t1) {
        float a = u0 + (u1 - u0) * t0, b = u0 + (u1 - u0) * t1;
        // Mirroring counts t from the picture's right edge; the corners of the quad stay where
        // they are.
        if (flipX) {
            a = u1 - (u1 - u0) * t0;
            b = u1 - (u1 - u0) * t1;
        }
        float x0 = lo.x + sz.x * s0, x1 = lo.x + sz.x * s1;
        Vertex v[4] = {{m.apply({x0, lo.y}), color, {a, v0}},
                       {m.apply({x1, lo.y}), color, {b, v0}},
                       {m.apply({x1, lo.y + sz.y}), color, {b, v1}},
                       {m.apply({x0, lo.y + sz.y}), color, {a, v1}}};
        out.addQuad(key, sprite_.texture, v);
    };
    if (shift <= 0 || !sprite_.valid()) {
        part(0, 1, 0, 1);
        return;
    }
    // With a shift of 0.25, the left 0.75 of the rectangle shows the picture from 0.25 to 1 and
    // the rest shows 0 to 0.25. One quad with coordinates past the picture's edge would show its
    // neighbours in the atlas page instead of wrapping.
    part(0, 1 - shift, shift, 1);
    part(1 - shift, 1, 0, shift);
}

}  // namespace gunline
