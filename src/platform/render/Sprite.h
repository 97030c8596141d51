#pragma once
// Sprite: a named picture the renderer can draw — a PNG under assets/sprites/, a cell of a
// tileset, or a captured screen. Sprites live in atlas pages so that many of them draw in one call.

#include <string>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace gunline {

struct Sprite {
    std::string name;
    TextureId texture = 0;
    /// Where the picture sits in its texture, 0…1 with (0, 0) at the top-left.
    Rect uv;
    int width = 0;              ///< pixels
    int height = 0;             ///< pixels
    float pixelsPerUnit = 100;  ///< pixels of the picture per world unit
    Vec2 pivot{0.5f, 0.5f};     ///< 0…1 of the picture, (0, 0) bottom-left

    bool valid() const { return width > 0 && height > 0; }
    /// Size in world units.
    Vec2 size() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace gunline
