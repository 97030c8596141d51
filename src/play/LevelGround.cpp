/*
 * Gives a map's ground a plain look built from shapes. AddLevelGround walks the level for
 * TileGround layers, passes over those with a usable tileset picture, and hangs one earth block
 * with a grass strip under the layer for each of its rectangles. It adds shapes only and checks
 * for no earlier blocks, so a second call would add a second set.
 */
#include "play/LevelGround.h"

#include <filesystem>
#include <vector>

#include "platform/assets/TileGround.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ShapeRenderer.h"

namespace gunline {

namespace {
const Color kTop{0.36f, 0.55f, 0.25f, 1};   // grass edge
const Color kFill{0.42f, 0.30f, 0.20f, 1};  // earth
constexpr float kEdge = 0.2f;               // units of grass on top of each block
}  // namespace

void AddLevelGround(SceneObject& level) {
    // The layers are gathered before any block is added, so the tree does not grow while visit is
    // walking it.
    std::vector<TileGround*> grounds;
    level.visit([&](SceneObject& o) {
        if (auto* g = o.getComponent<TileGround>()) grounds.push_back(g);
        return true;
    });
    for (TileGround* g : grounds) {
        // The map's loader made the colliders; a layer whose tileset has a picture draws its tiles.
        bool drawn = false;
        if (g->tilesets)
            for (const TiledTileset& t : *g->tilesets)
                drawn |= !t.image.empty() && std::filesystem::exists(t.image);
        // One tileset whose image file exists is enough to skip the whole layer; a path to a file
        // that isn't there counts as no picture.
        if (drawn) continue;
        SceneObject& layerObject = g->object();
        int n = 0;
        for (const Rect& r : g->rects) {
            SceneObject& block = layerObject.addChild("Block " + std::to_string(n++));
            // Moves from the rectangle's corner to its centre: x = 4 with w = 6 puts the block at
            // 7.
            block.transform().setLocalPosition({r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0});
            auto& earth = block.addComponent<ShapeRenderer>();
            earth.size = {r.w, r.h};
            earth.fillColor = kFill;
            earth.sortingLayerName = "Ground";
            SceneObject& grass = block.addChild("Edge");
            // Relative to the block's centre, the strip's upper side meets the block's top: at h =
            // 2 it is centred on 0.9 and spans 0.8 to 1.
            grass.transform().setLocalPosition({0, r.h * 0.5f - kEdge * 0.5f, 0});
            auto& top = grass.addComponent<ShapeRenderer>();
            top.size = {r.w, kEdge};
            top.fillColor = kTop;
            top.sortingLayerName = "Ground";
        }
    }
}

}  // namespace gunline
