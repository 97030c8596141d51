// What the readers' files name but no fuzz target reaches: the asset check's count of the maps
// it checked (the level builder itself is not part of the fuzz targets).

#include "platform/assets/LevelBuilder.h"

namespace gunline {

std::vector<std::string> LevelBuilder::mapsToCheck() {
    return {};
}

}  // namespace gunline
