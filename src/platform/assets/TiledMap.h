#pragma once
// A Tiled map as read from a .tmx file: its tilesets, tile layers, object layers and groups,
// with every value kept in Tiled's own units (pixels, y down, rotation clockwise in degrees).
//
// Coordinates: Tiled's origin is the map's top-left corner and y grows downwards; the world is
// y-up in units with one tile = one unit and the origin at the map's bottom-left corner. The
// conversion lives in one place, TiledMap::toWorld / worldOffset / objectCentre, and nothing
// else in the engine divides by a tile size or flips a y.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace gunline {

/// Flags Tiled keeps in the top four bits of a gid (flips and the hexagonal 120° turn), in
/// the same bit order, so that `raw >> 28` is the flag set.
enum TileFlags : uint8_t {
    TileFlipNone = 0,
    TileRotatedHex = 1,
    TileFlipDiagonal = 2,
    TileFlipVertical = 4,
    TileFlipHorizontal = 8,
};
inline constexpr uint32_t kTileGidMask = 0x0FFFFFFFu;

enum class TiledPropertyType { String, Int, Float, Bool, Color, File, Object };

/// One custom property. The value is kept as its text and read through the typed accessors;
/// the reader checks when it loads the map that the text is valid for the type.
struct TiledProperty : Record {
    std::string name;
    TiledPropertyType type = TiledPropertyType::String;
    /// The text as written; a file property is resolved against the file that declared it.
    std::string value;

    TiledProperty() = default;
    TiledProperty(std::string n, TiledPropertyType t, std::string v)
        : name(std::move(n)), type(t), value(std::move(v)) {}

    int asInt() const;
    float asFloat() const;
    bool asBool() const { return value == "true" || value == "1"; }
    /// "#AARRGGBB" or "#RRGGBB" as Tiled writes colours; an empty colour is transparent.
    Color asColor() const;
    /// The id of the referenced object (0: none).
    int asObject() const { return asInt(); }

    void describe(FieldVisitor& f) override;
};

/// Properties in file order; lookups are by name (a map rarely has more than a handful).
struct TiledProperties {
    std::vector<TiledProperty> list;

    const TiledProperty* find(const std::string& name) const;
    /// Sets or replaces by name (template values under the instance's own).
    void set(TiledProperty p);
    bool empty() const { return list.empty(); }
};

/// A tile inside a tileset that carries data of its own (class, properties, own image).
struct TiledTile {
    int id = 0;
    std::string type;
    TiledProperties properties;
    std::string image;  ///< image collections: this tile's image, resolved like the tileset's
    int imageWidth = 0, imageHeight = 0;
};

struct TiledTileset {
    int firstGid = 1;
    std::string name;
    /// The .tsx this tileset came from (empty if embedded in the map).
    std::string source;
    int tileWidth = 0, tileHeight = 0;
    int tileCount = 0, columns = 0;
    int spacing = 0, margin = 0;
    /// The image path, resolved against the file that names it (the .tsx, or the map).
    std::string image;
    int imageWidth = 0, imageHeight = 0;
    std::vector<TiledTile> tiles;

    bool contains(uint32_t gid) const {
        return int64_t(gid) >= int64_t(firstGid) && int64_t(gid) < int64_t(firstGid) + tileCount;
    }
    const TiledTile* tile(int localId) const;
};

enum class TiledShape { Rectangle, Ellipse, Point, Polygon, Polyline, Text };

struct TiledMapObject {
    int id = 0;
    std::string name;
    /// The object's class ("type" in maps saved before Tiled 1.9).
    std::string type;
    TiledShape shape = TiledShape::Rectangle;
    /// Tiled pixels: top-left corner for shapes, bottom-left for tile objects.
    float x = 0, y = 0, width = 0, height = 0;
    /// Degrees, clockwise on screen, about (x, y).
    float rotation = 0;
    /// Tile objects: the global tile id with its flags cleared (0: not a tile object).
    uint32_t gid = 0;
    uint8_t flags = TileFlipNone;
    bool visible = true;
    /// Polygon and polyline points, Tiled pixels relative to (x, y).
    std::vector<Vec2> points;
    /// The .tx it was made from (resolved), empty if none.
    std::string templateFile;
    TiledProperties properties;
    int line = 0;  ///< where it is written, for messages
};

enum class TiledLayerKind { Tiles, Objects, Group, Image };

struct TiledLayer {
    TiledLayerKind kind = TiledLayerKind::Tiles;
    int id = 0;
    std::string name;
    std::string type;  ///< the layer's class
    bool visible = true;
    float opacity = 1;
    float offsetX = 0, offsetY = 0;  ///< Tiled pixels
    TiledProperties properties;
    int line = 0;

    // Tile layers: width × height gids, row by row from the TOP row, flags cleared.
    int width = 0, height = 0;
    std::vector<uint32_t> gids;
    /// TileFlags per cell, same order as gids; empty when no cell of the layer is flipped.
    std::vector<uint8_t> flags;

    std::vector<TiledMapObject> objects;  ///< object layers
    std::vector<TiledLayer> layers;       ///< groups
    std::string image;                    ///< image layers

    uint32_t gid(int column, int row) const {
        return gids[static_cast<size_t>(row) * width + column];
    }
};

struct TiledMap {
    /// The .tmx file this came from; its stem names the level.
    std::string path;
    std::string name;
    std::string type;                   ///< the map's class
    int width = 0, height = 0;          ///< tiles
    int tileWidth = 0, tileHeight = 0;  ///< pixels
    Color backgroundColor = Color::clear();
    TiledProperties properties;
    std::vector<TiledTileset> tilesets;
    std::vector<TiledLayer> layers;

    /// A point in Tiled pixels as world units, relative to the map's bottom-left corner.
    Vec2 toWorld(Vec2 tiledPixels) const;
    /// A displacement (layer offset, polygon point) in Tiled pixels as world units.
    Vec2 worldOffset(Vec2 tiledPixels) const;
    /// Where the centre of an object lands in world units (rotation and the tile-object
    /// bottom-left anchor taken into account).
    Vec2 objectCentre(const TiledMapObject& o) const;
    /// An object's size in world units.
    Vec2 objectSize(const TiledMapObject& o) const;
    /// Tiled's clockwise degrees as the world's counter-clockwise ones.
    static float worldRotation(float tiledDegrees) { return tiledDegrees == 0 ? 0 : -tiledDegrees; }

    const TiledTileset* tilesetFor(uint32_t gid) const;
    /// Depth-first over layers and groups.
    const TiledLayer* findLayer(const std::string& name) const;
    /// The first object of this name in any object layer, depth-first.
    const TiledMapObject* findObject(const std::string& name) const;
};

}  // namespace gunline
