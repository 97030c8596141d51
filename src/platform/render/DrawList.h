#pragma once
// What a frame draws: batches of coloured, optionally textured triangles in world space (or in
// canvas pixels for the UI), each with its sorting layer and order. Every drawable component
// adds its triangles here; the renderer sorts and submits them in few draw calls.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace gunline {

/// A texture known to the renderer; 0 is "no texture" (plain colour).
using TextureId = uint32_t;

struct Vertex {
    Vec2 position;  ///< world units (or canvas pixels for screen-space items)
    Color color;
    Vec2 uv;  ///< texture coordinates 0…1, (0, 0) at the top-left of the image
};

/// Where an item sorts: by sorting layer, then order in layer, then z (larger z behind), then
/// submission order.
struct SortKey {
    int sortingLayer = 0;
    int order = 0;
    float z = 0;
    constexpr bool operator==(const SortKey&) const = default;
};

struct DrawItem {
    SortKey key;
    TextureId texture = 0;
    bool screenSpace = false;  ///< canvas pixels instead of world units
    uint32_t firstIndex = 0;   ///< into DrawList::indices
    uint32_t indexCount = 0;
    uint32_t firstVertex = 0;  ///< into DrawList::vertices; the item's vertices are contiguous
    uint32_t vertexCount = 0;
    /// Every texel the item samples is opaque (set by whoever submits it): with opaque vertex
    /// colours too, the item covers what is behind it and is drawn without blending.
    bool opaqueTexels = false;
};

class DrawList {
  public:
    /// Adds triangles; `indices` index into `vertices` (three per triangle).
    void add(const SortKey& key, TextureId texture, const Vertex* vertices, uint32_t vertexCount,
             const uint32_t* indices, uint32_t indexCount, bool screenSpace = false) {
        uint32_t base = static_cast<uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
        DrawItem item{key, texture, screenSpace, static_cast<uint32_t>(indices_.size()),
                      indexCount};
        item.firstVertex = base;
        item.vertexCount = vertexCount;
        for (uint32_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
        items_.push_back(item);
    }
    /// A quad from four corners in order (bottom-left, bottom-right, top-right, top-left).
    void addQuad(const SortKey& key, TextureId texture, const Vertex (&corners)[4],
                 bool screenSpace = false) {
        static constexpr uint32_t kIdx[6] = {0, 1, 2, 0, 2, 3};
        add(key, texture, corners, 4, kIdx, 6, screenSpace);
    }
    void clear() {
        vertices_.clear();
        indices_.clear();
        items_.clear();
    }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    std::vector<DrawItem>& items() { return items_; }
    const std::vector<DrawItem>& items() const { return items_; }

  private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawItem> items_;
};

}  // namespace gunline
