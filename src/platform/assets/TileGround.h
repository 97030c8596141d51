#pragma once
// TileGround: a tile layer of a level. It keeps the layer's tiles for drawing and its solid
// cells merged into a few rectangles, from which the physics makes the ground's colliders.
// Everything is in the object's local units: the map's bottom-left corner is (0, 0) and one
// tile is one unit.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/TiledMap.h"
#include "platform/core/Component.h"

namespace gunline {

class TileGround : public Behaviour {
    GUNLINE_COMPONENT(TileGround)
  public:
    int columns = 0, rows = 0;  ///< cells
    /// Solid cells merged; their union is exactly the solid cells.
    std::vector<Rect> rects;
    /// The tile ids (gids, flags cleared) row by row from the TOP row, 0 for an empty cell.
    /// Not declared as a field: the map file is their source, and a long level's ids would
    /// swamp the --state dump.
    std::vector<uint32_t> tiles;
    /// TileFlags per cell in the same order, or empty when no tile is flipped.
    std::vector<uint8_t> flags;
    /// The map's tilesets, shared by the map's ground layers, to find a gid's image.
    std::shared_ptr<const std::vector<TiledTileset>> tilesets;

    /// The tile at a cell counted from the bottom-left (0 outside the layer).
    uint32_t tileAt(int column, int rowFromBottom) const;
    const TiledTileset* tilesetFor(uint32_t gid) const;

    void describe(FieldVisitor& f) override;
};

}  // namespace gunline
