/*
 * Turns names without extensions into files under the assets folder by trying candidate paths in a
 * fixed order. Both find overloads share findIn, and readText opens what find returns. Nothing is
 * cached, so each call asks the file system again.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Paths.h"

namespace gunline {

namespace fs = std::filesystem;

namespace {

bool isFile(const std::string& path) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

template <class List>
std::string findIn(std::string_view relative, const List& extensions) {
    if (relative.empty()) return {};
    const std::string& root = assetsRoot();
    std::string base(relative);
    // Templates answer first for bare names, so "Silver" is the coin drop, not a stray file.
    std::vector<std::string> folders;
    if (base.find('/') == std::string::npos) folders.push_back(root + "/templates/");
    folders.push_back(root + "/");
    // The folder outranks the extension: "Silver" with ".png" and ".json" tries
    // templates/Silver.png, templates/Silver.json, then Silver.png at the top.
    for (const std::string& folder : folders)
        for (std::string_view ext : extensions) {
            std::string path = folder + base;
            path += ext;
            if (isFile(path)) return path;
        }
    return {};
}

}  // namespace

std::string Resources::find(std::string_view relative,
                            std::initializer_list<std::string_view> extensions) {
    return findIn(relative, extensions);
}

std::string Resources::find(std::string_view relative, const std::vector<std::string>& extensions) {
    return findIn(relative, extensions);
}

std::optional<std::string> Resources::readText(std::string_view relative,
                                               std::initializer_list<std::string_view> extensions) {
    std::string path = find(relative, extensions);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file gives an empty string, not nullopt.
    return s.str();
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::path dir = fs::path(assetsRoot()) / fs::path(std::string(folder));
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path p = it->path();
        // The extension is compared with its dot, and stem drops only the last one: "a.b.json" is
        // listed as "a.b".
        if (p.extension() == extension) names.push_back(p.stem().string());
    }
    // Directory iteration has no set order, so sorting keeps the result stable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace gunline
