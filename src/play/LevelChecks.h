#pragma once
// LevelChecks: what a level maker is told about a map before it is played. Errors are what
// makes a level unplayable: no exit (an object named "NextLevel", or a boss that ends the
// level), no spawn point ("SpawnPoint"), no checkpoint at the start (a CheckPointManager at or
// before the first enemy, so that a hero who dies has somewhere to revive). Warnings are names
// that build nothing: a placeholder name, or a Tiled class, that matches no placeholder, marker
// or template, with the nearest known name ("Ground33: no such template; did you mean
// Ground03?").
//
// --check-assets lists the errors of every map it checks as problems and logs the warnings;
// a --level-file map has both logged when the game starts.

#include <string>
#include <string_view>
#include <vector>

namespace gunline {

struct TiledMap;

struct LevelChecks {
    struct Result {
        std::vector<std::string> errors, warnings;
    };
    /// The checks of one map; every line starts with `shownAs` (the map's file as shown).
    static Result Check(const TiledMap& map, const std::string& shownAs);

    /// The known name nearest to `name` (by edit distance, ignoring case), or empty when none
    /// is near enough to be what was meant.
    static std::string Nearest(std::string_view name, const std::vector<std::string>& known);
};

}  // namespace gunline
