#pragma once
// LevelBuilder: turns a Tiled map into a level in the scene.
//
// The level root is named after the map file ("level01") and sits at the world origin, which
// is the map's bottom-left corner. Its direct children are the map's layers in file order
// (groups hold their layers as children), named as in the map:
//  - an object layer holds one child per object, named as the object, placed at the object's
//    centre in world units and turned by its rotation, with a TiledObject component carrying
//    its id, class and custom properties;
//  - a tile layer is a ground object with a TileGround component (tiles and merged rectangles;
//    a layer whose bool property "solid" is false keeps its tiles but no rectangles), with the
//    tag and layer groundTag / groundLayer (which the game sets) unless its properties "tag"
//    and "layer" name others.
// A layer or object hidden in Tiled starts inactive, so the game can switch it on later.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/TiledMap.h"
#include "platform/core/Math.h"

namespace gunline {

class SceneObject;

class LevelBuilder {
  public:
    /// Reads a .tmx file and builds it under `parent` (or as a root of the active scene).
    /// Throws TmxError naming the file and the place.
    static SceneObject& loadFile(const std::string& path, SceneObject* parent = nullptr);
    /// Builds a map read already. Every object is complete before any Awake.
    static SceneObject& build(const TiledMap& map, SceneObject* parent = nullptr);
    /// Fills `root` (an object under construction) with the map's layers and objects.
    static void populate(const TiledMap& map, SceneObject& root);

    /// Merges the solid (non-zero) cells of a grid given row by row from the TOP row into
    /// rectangles in y-up cell units: runs along each row first, then each run grows down
    /// over the rows below that repeat it exactly.
    static std::vector<Rect> mergeCells(int columns, int rows, std::span<const uint32_t> cells);

    /// Tag and layer of a tile layer's ground (the game names its own at start-up).
    static inline const char* groundTag = "Untagged";
    static inline const char* groundLayer = "Default";

    /// The maps --check-assets checks: the --level-file map if one is given, else every .tmx
    /// under the assets' levels/ folder, sorted.
    static std::vector<std::string> mapsToCheck();
    /// The map given with --level-file (checked at start-up), or empty. It may name a folder
    /// of colour images instead of a .tmx file.
    static const std::string& levelFileOption();
    /// The --level-file map as the start-up check read it, until the level's build takes it;
    /// null for a folder of colour images, or once it is taken.
    static const TiledMap* levelFileMap();
};

}  // namespace gunline
