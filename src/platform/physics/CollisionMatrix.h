#pragma once
// Which layers touch which: a symmetric 32 × 32 table. Solid contacts and triggers both obey
// it; queries ignore it and use their own layer mask.

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Fields.h"

namespace gunline {

class CollisionMatrix {
  public:
    static constexpr int kLayers = 32;

    /// Every layer touches every other until told otherwise.
    CollisionMatrix() { setAll(true); }

    bool collides(int layerA, int layerB) const {
        return layerA >= 0 && layerA < kLayers && ((rows_[layerA] >> layerB) & 1u);
    }
    /// The layers that `layer` touches.
    LayerMask row(int layer) const { return {layer >= 0 && layer < kLayers ? rows_[layer] : 0u}; }
    void set(int layerA, int layerB, bool collide);
    void set(const std::string& layerA, const std::string& layerB, bool collide);
    void setAll(bool collide);

    /// Reads {"collisions": {"Player": ["Ground", ...], ...}}: each listed pair touches, every
    /// other pair does not. Throws std::runtime_error naming `source` and the JSON path of a
    /// bad entry.
    void load(const nlohmann::json& doc, const std::string& source);

  private:
    std::array<uint32_t, kLayers> rows_{};
};

}  // namespace gunline
