/*
 * Builds a list of drawable cells for each column once, then turns the columns in view into
 * textured quads on every submit. Building walks the TileGround grid, registers its tilesets with
 * Textures and keeps each tile's texture, uv and flips, so drawing no longer looks at the map. It
 * runs from Start, or from the first submit if that comes earlier. A change to the ground after
 * building is not picked up by submit.
 */
#include "platform/render/TileRenderer.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/TileGround.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Textures.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(TileRenderer);

void TileRenderer::describe(FieldVisitor& f) {
    f.field("sortingLayer", sortingLayerName);
    GUNLINE_FIELD(f, color);
}

void TileRenderer::Start() {
    build();
}

void TileRenderer::build() {
    // Set before the early returns, so an object without a usable ground is not searched again on
    // every submit; its columns_ stay empty and submit draws nothing.
    built_ = true;
    const TileGround* ground = object().getComponent<TileGround>();
    if (!ground || !ground->tilesets) return;
    sortingLayer = SortingLayers::value(sortingLayerName);
    Textures& textures = Textures::get();
    // A tileset is registered once under the name of its image file.
    auto textureName = [](const TiledTileset& t) { return "tiles:" + t.image; };
    for (const TiledTileset& t : *ground->tilesets) {
        std::string name = textureName(t);
        // Cell 0 stands for the whole tileset: if its sprite exists, an earlier layer has already
        // registered this image.
        if (t.image.empty() || textures.has(name + "#0")) continue;
        try {
            textures.registerTileset(name, t.image, t.tileWidth, t.tileHeight, t.margin, t.spacing);
        } catch (const std::exception& e) {
            Log::error(e.what());
        }
    }
    // Starting from empty columns keeps a second build, such as Start after an early submit, from
    // adding each cell twice.
    columns_.assign(static_cast<size_t>(std::max(0, ground->columns)), {});
    for (int c = 0; c < ground->columns; ++c)
        for (int r = 0; r < ground->rows; ++r) {
            uint32_t gid = ground->tileAt(c, r);
            if (!gid) continue;
            const TiledTileset* set = ground->tilesetFor(gid);
            if (!set || set->image.empty()) continue;  // drawn by whoever gives it a look
            const Sprite* s =
                textures.sprite(textureName(*set) + "#" + std::to_string(gid - set->firstGid));
            if (!s) continue;
            // Here r counts from the bottom but flags are stored from the top row. With 10 rows
            // and 20 columns, r = 0 and c = 3 give 9 * 20 + 3 = 183.
            size_t index = static_cast<size_t>(ground->rows - 1 - r) * ground->columns + c;
            uint8_t fl = index < ground->flags.size() ? ground->flags[index] : 0;
            columns_[c].push_back({r, s->texture, s->uv, (fl & TileFlipHorizontal) != 0,
                                   (fl & TileFlipVertical) != 0});
        }
}

void TileRenderer::submit(DrawList& out) {
    if (!built_) build();
    if (columns_.empty()) return;
    const Affine2& m = transform().localToWorld();
    int first = 0, last = static_cast<int>(columns_.size()) - 1;
    if (const Camera* cam = Camera::main()) {
        // Cull to the camera's view, in this layer's local columns (levels are not rotated).
        Rect view = cam->viewRect(Screen::width(), Screen::height());
        Affine2 inv = m.inverse();
        float a = inv.apply({view.x, view.y}).x, b = inv.apply({view.xMax(), view.y}).x;
        // The extra column on each side covers tiles cut by the view's edge. A view from 3.4 to
        // 10.2 gives columns 2 to 12, then limited to those that exist.
        first = std::max(first, static_cast<int>(std::floor(std::min(a, b))) - 1);
        last = std::min(last, static_cast<int>(std::ceil(std::max(a, b))) + 1);
    }
    SortKey key{sortingLayer, orderInLayer, transform().position().z};
    for (int c = first; c <= last; ++c)
        for (Cell& cell : columns_[c]) {
            if (cell.opacity == Cell::Opacity::Unknown)
                cell.opacity = Textures::get().opaque(cell.texture, cell.uv)
                                   ? Cell::Opacity::Opaque
                                   : Cell::Opacity::Translucent;
            float x = static_cast<float>(c), y = static_cast<float>(cell.row);
            // Texture rows run down while the world's y runs up, so the lower corners take the
            // uv's yMax; a vertical flip swaps them back.
            float u0 = cell.uv.x, u1 = cell.uv.xMax(), v0 = cell.uv.yMax(), v1 = cell.uv.y;
            if (cell.flipX) std::swap(u0, u1);
            if (cell.flipY) std::swap(v0, v1);
            Vertex v[4] = {{m.apply({x, y}), color, {u0, v0}},
                           {m.apply({x + 1, y}), color, {u1, v0}},
                           {m.apply({x + 1, y + 1}), color, {u1, v1}},
                           {m.apply({x, y + 1}), color, {u0, v1}}};
            out.addQuad(key, cell.texture, v);
            out.items().back().opaqueTexels = cell.opacity == Cell::Opacity::Opaque;
        }
}

}  // namespace gunline
