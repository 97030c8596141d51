#pragma once
// Sorting layers by name: drawing goes back to front in this order, then by order in layer.
// "Default" is 0; names not in the table are added after the last one. The engine knows
// "Default" and "UI" (its canvases); the game defines its own order at start-up.

#include <string>
#include <string_view>
#include <vector>

namespace gunline {

class SortingLayers {
  public:
    /// The layers back to front; "Default" must be among them (it stays 0).
    static void define(std::vector<std::string> backToFront);
    /// The layer's sort value: its place in the order, counted from "Default" = 0.
    static int value(std::string_view name);
    static std::string name(int value);
};

}  // namespace gunline
