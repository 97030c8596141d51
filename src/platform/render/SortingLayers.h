#pragma once
// Sorting layers by name: drawing goes back to front in this order, then by order in layer.
// "Default" is 0; names not in the table are added after the last one.

#include <string>
#include <string_view>

namespace gunline {

class SortingLayers {
public:
    /// The layer's sort value (Background −1, Default 0, then Ground, Object, Enemy, Player,
    /// Bullet, Effect, Foreground, UI).
    static int value(std::string_view name);
    static std::string name(int value);
};

}  // namespace gunline
