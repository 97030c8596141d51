/*
 * Keeps the assets folder in a function-local static, set up on first use, and joins relative
 * names onto it.
 */
#include "platform/core/Paths.h"

namespace gunline {
namespace {
std::string& root() {
    static std::string r = GUNLINE_SOURCE_ASSETS;
    return r;
}
}  // namespace

void setAssetsRoot(std::string dir) {
    root() = std::move(dir);
}
const std::string& assetsRoot() {
    return root();
}
std::string assetPath(const std::string& relative) {
    return root() + "/" + relative;
}

}  // namespace gunline
