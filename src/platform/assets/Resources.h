#pragma once
// Packaged resources, found by the name or path the game asks for, without an extension:
// "Silver", "Maps/Zone1/Levels/level1/platform", "RateGame/Languages/values-pt/strings".
// A bare name (no folder) is looked up among the templates first, then at the top of the
// assets folder. A missing resource answers an empty path ("none"): the caller skips.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gunline {

class Resources {
  public:
    /// The file of `relative` with the first of `extensions` that exists, or empty.
    static std::string find(std::string_view relative,
                            std::initializer_list<std::string_view> extensions);
    static std::string find(std::string_view relative, const std::vector<std::string>& extensions);
    /// The contents of a text resource (a file found as by find), or nullopt.
    static std::optional<std::string> readText(std::string_view relative,
                                               std::initializer_list<std::string_view> extensions);
    /// The names (without folder and extension) of the files in an assets folder that end in
    /// `extension`, sorted; empty if the folder is missing.
    static std::vector<std::string> list(std::string_view folder, std::string_view extension);
};

}  // namespace gunline
