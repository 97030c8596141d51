#pragma once
// TileRenderer: draws the tiles of its object's TileGround (a level's tile layer) from the map's
// tilesets, only the columns the main camera sees.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Renderable.h"

namespace gunline {

class TileRenderer : public Renderable {
    GUNLINE_COMPONENT(TileRenderer)
  public:
    /// Sorting layer of tile layers unless one is set (the game names its ground's).
    static inline const char* defaultSortingLayer = "Default";
    std::string sortingLayerName = defaultSortingLayer;
    Color color = Color::white();

    void describe(FieldVisitor& f) override;
    void Start() override;
    void submit(DrawList& out) override;

  private:
    struct Cell {
        int row;  ///< from the bottom
        TextureId texture;
        Rect uv;
        bool flipX, flipY;
        /// Every texel of the tile is opaque: looked at when the tile is first drawn, so a run
        /// that never draws never decodes the tileset.
        enum class Opacity : uint8_t { Unknown, Opaque, Translucent } opacity = Opacity::Unknown;
    };
    /// The drawn cells of each column, so a frame touches only the visible columns.
    std::vector<std::vector<Cell>> columns_;
    bool built_ = false;
    void build();
};

}  // namespace gunline
