#pragma once
// The engine's 32 layers and their names. The engine names its own (0 "Default" … 5 "UI"); the
// game names the rest at start-up. A layer name in data (templates, scenes, maps) that the table
// does not know is an error of that file; in a debug build, so is one that code asks for.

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
    /// The layer's index, or -1 for an unknown name (a debug build stops: see layerIndex).
    int index(std::string_view name) const;
    /// True for a name of the table.
    bool known(std::string_view name) const;
    const std::string& name(int layer) const;
    void setName(int layer, std::string name);
    /// A mask of the named layers; unknown names are reported in `unknown` if given.
    LayerMask mask(std::initializer_list<std::string_view> names) const;
    LayerMask mask(const std::vector<std::string>& names,
                   std::vector<std::string>* unknown = nullptr) const;
    std::vector<std::string> names(LayerMask mask) const;

    /// The layer table of the running engine.
    static Layers& get();

  private:
    std::array<std::string, kCount> names_;
};

/// Shorthand: the index of a named layer; code names only layers that exist, so a debug build
/// stops at an unknown one.
int layerIndex(std::string_view name);

}  // namespace gunline
