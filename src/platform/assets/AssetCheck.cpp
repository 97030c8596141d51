#include "platform/assets/AssetCheck.h"

#include <iostream>
#include <map>
#include <utility>

#include "platform/app/Startup.h"
#include "platform/assets/SceneFile.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"

namespace gunline {

void AssetProblems::add(std::string_view where, std::string_view what) {
    std::string line = file;
    line += ": ";
    if (!where.empty()) {
        line += where;
        line += ": ";
    }
    line += what;
    messages.push_back(std::move(line));
}

void AssetProblems::raise() const {
    std::string text;
    for (const std::string& m : messages) text += (text.empty() ? "" : "\n") + m;
    throw AssetError(text.empty() ? file + ": cannot be used" : text);
}

std::string displayPath(std::string_view path) {
    const std::string& root = assetsRoot();
    if (path.size() > root.size() + 1 && path.substr(0, root.size()) == root &&
        path[root.size()] == '/')
        return std::string(path.substr(root.size() + 1));
    return std::string(path);
}

std::string jsonPointerToken(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

namespace {

struct Registry {
    std::vector<std::pair<std::string, AssetCheck::Fn>> checks;
    std::map<AssetKind, AssetCheck::NameCheck> names;
    std::vector<std::string> scenes;  ///< by build index; "" for any name
    std::function<size_t()> mapCount;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void AssetCheck::countMaps(std::function<size_t()> count) {
    registry().mapCount = std::move(count);
}

void AssetCheck::add(std::string name, Fn fn) {
    registry().checks.emplace_back(std::move(name), std::move(fn));
}

void AssetCheck::addNameCheck(AssetKind kind, NameCheck exists) {
    registry().names[kind] = std::move(exists);
}

void AssetCheck::requireScenes(std::vector<std::string> byBuildIndex) {
    registry().scenes = std::move(byBuildIndex);
}

bool AssetCheck::nameExists(AssetKind kind, const std::string& name) {
    if (kind == AssetKind::Template) return Templates::exists(name);
    auto it = registry().names.find(kind);
    return it == registry().names.end() || it->second(name);
}

AssetCheck::Report AssetCheck::run() {
    Report r;
    for (const std::string& name : Templates::names()) {
        ++r.templates;
        const Template* t = Templates::read(name);
        if (t) r.problems.insert(r.problems.end(), t->problems().begin(), t->problems().end());
    }

    SceneManager scenes;  // a manager of its own, so the check loads nothing into the game
    std::vector<std::string> sceneProblems = SceneFile::registerAll(scenes);
    r.scenes = static_cast<int>(SceneFile::paths().size());
    r.problems.insert(r.problems.end(), sceneProblems.begin(), sceneProblems.end());
    const std::vector<std::string>& required = registry().scenes;
    for (int i = 0; i < static_cast<int>(required.size()); ++i) {
        std::string name = scenes.nameOf(i);
        const std::string& expected = required[static_cast<size_t>(i)];
        if (name.empty())
            r.problems.push_back("scenes: no scene has build index " + std::to_string(i));
        else if (!expected.empty() && name != expected)
            r.problems.push_back("scenes: build index " + std::to_string(i) + " is \"" + name +
                                 "\", expected \"" + expected + "\"");
    }

    for (auto& [name, fn] : registry().checks) {
        ++r.checks;
        try {
            std::vector<std::string> found = fn();
            r.problems.insert(r.problems.end(), found.begin(), found.end());
        } catch (const std::exception& e) {
            r.problems.push_back(name + ": the check failed: " + e.what());
        }
    }
    return r;
}

// The last start-up step (GameStartup.cpp), so that every other part has added its checks.
void runAssetCheck(AppContext& app) {
    app.claim("--check-assets");
    if (!app.options.checkAssets) return;
    AssetCheck::Report r = AssetCheck::run();
    for (const std::string& p : r.problems) std::cerr << p << "\n";
    std::string maps;
    if (registry().mapCount) {
        size_t n = registry().mapCount();
        maps = std::to_string(n) + (n == 1 ? " map" : " maps") + " and ";
    }
    std::string summary = "checked " + std::to_string(r.templates) + " templates, " +
                          std::to_string(r.scenes) + (maps.empty() ? " scenes and " : " scenes, ") +
                          maps + std::to_string(r.checks) + " other checks: ";
    if (r.problems.empty())
        std::cout << summary << "no problems\n";
    else
        std::cerr << summary << r.problems.size()
                  << (r.problems.size() == 1 ? " problem\n" : " problems\n");
    app.engine.quit(r.problems.empty() ? 0 : 1);
}

}  // namespace gunline
