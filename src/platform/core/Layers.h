#pragma once
// The engine's 32 named layers. The game's names are built in; physics data may rename or add.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"

namespace gunline {

class Layers {
public:
    static constexpr int kCount = 32;

    Layers();
    /// The layer's index, or -1 for an unknown name.
    int index(std::string_view name) const;
    const std::string& name(int layer) const;
    void setName(int layer, std::string name);
    /// A mask of the named layers; unknown names are reported in `unknown` if given.
    LayerMask mask(std::initializer_list<std::string_view> names) const;
    LayerMask mask(const std::vector<std::string>& names, std::vector<std::string>* unknown = nullptr) const;
    std::vector<std::string> names(LayerMask mask) const;

    /// The layer table of the running engine.
    static Layers& get();

private:
    std::array<std::string, kCount> names_;
};

/// Shorthand: the index of a named layer.
inline int layerIndex(std::string_view name) { return Layers::get().index(name); }

}  // namespace gunline
