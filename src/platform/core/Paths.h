#pragma once
// Where the packaged content lives (set once at start-up from --assets or the default).

#include <string>

namespace gunline {

void setAssetsRoot(std::string dir);
/// The assets folder, e.g. "/usr/share/gunline/assets"; files are looked up below it.
const std::string& assetsRoot();
/// assetsRoot() + "/" + relative.
std::string assetPath(const std::string& relative);

}  // namespace gunline
