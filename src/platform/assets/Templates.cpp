/*
 * Keeps one Template per name in a single static cache and hands out pointers to it. A name enters
 * through read, which loads the file, or adopt, which takes an already parsed document; the other
 * lookups build on those entries. The cache owns the templates, so a pointer stays good only until
 * clear or a change of assets folder empties it.
 */
#include "platform/assets/Templates.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/assets/Resources.h"
#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace gunline {

namespace {

struct Cache {
    std::string root;  ///< the assets folder the entries were read from
    std::map<std::string, std::unique_ptr<Template>, std::less<>> entries;  ///< null: no such file
    std::set<std::string, std::less<>> loading;
    std::set<std::string, std::less<>> reported;  ///< templates with problems already logged
};

// Compares the root on each access, so the first call after a folder change drops the old entries
// before anything is looked up. References into entries must not be held across such a change.
Cache& cache() {
    static Cache c;
    if (c.root != assetsRoot()) {
        c.entries.clear();
        c.reported.clear();
        c.root = assetsRoot();
    }
    return c;
}

std::string fileOf(std::string_view name) {
    return assetsRoot() + "/templates/" + std::string(name) + ".json";
}

}  // namespace

const Template* Templates::get(std::string_view name) {
    const Template* t = read(name);
    if (!t || t->ok()) return t;
    Cache& c = cache();
    // insert reports true only for a name not yet in the set, which keeps a template asked for
    // every frame from logging every frame.
    if (c.reported.insert(std::string(name)).second) {
        const std::vector<std::string>& p = t->problems();
        Log::error("template \"", name,
                   "\" cannot be built, and the game goes on without it: ", p.front(),
                   p.size() > 1 ? " (and " + std::to_string(p.size() - 1) + " more problems)"
                                : std::string());
    }
    return nullptr;
}

std::vector<std::string> Templates::problemsReachable(const std::vector<std::string>& names) {
    std::vector<std::string> problems;
    std::set<std::string, std::less<>> seen;
    // Filled in reverse because names are taken from the back: for {A, B} the stack is {B, A}, so
    // A and what it names are handled before B.
    std::vector<std::string> todo(names.rbegin(), names.rend());
    while (!todo.empty()) {
        std::string name = std::move(todo.back());
        todo.pop_back();
        // The seen set also ends the walk when templates name each other in a circle.
        if (name.empty() || !seen.insert(name).second) continue;
        const Template* t = read(name);
        if (!t) continue;  // a missing template is skipped by design
        problems.insert(problems.end(), t->problems().begin(), t->problems().end());
        for (const std::string& n : t->templateNames()) todo.push_back(n);
    }
    return problems;
}

const Template* Templates::read(std::string_view name) {
    Cache& c = cache();
    if (auto it = c.entries.find(name); it != c.entries.end()) return it->second.get();
    // Reached when loading a template asks for itself again; null stops the recursion. Nothing is
    // cached here, as the outer call stores the finished entry.
    if (c.loading.count(name)) return nullptr;
    std::unique_ptr<Template> t;
    if (exists(name)) {
        std::string key(name);
        c.loading.insert(key);
        t = Template::load(fileOf(name), key);
        c.loading.erase(key);
    }
    // A missing file is stored as null too, so a file added later is not noticed until the cache
    // is emptied.
    return c.entries.emplace(std::string(name), std::move(t)).first->second.get();
}

bool Templates::exists(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find("..") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    // With an error code, a failing file system query yields false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(fileOf(name), ec);
}

// Also true for a name whose lookup found no file, since that null is an entry.
bool Templates::cached(std::string_view name) {
    return cache().entries.count(name) > 0;
}

const Template* Templates::adopt(std::string_view name, nlohmann::json document) {
    Cache& c = cache();
    // An existing entry wins even if it is null; the document is then ignored.
    if (auto it = c.entries.find(name); it != c.entries.end()) return it->second.get();
    if (c.loading.count(name)) return nullptr;
    std::string key(name);
    c.loading.insert(key);
    std::unique_ptr<Template> t =
        Template::fromJson(std::move(document), displayPath(fileOf(name)), key);
    c.loading.erase(key);
    return c.entries.emplace(key, std::move(t)).first->second.get();
}

bool Templates::loading(std::string_view name) {
    return cache().loading.count(name) > 0;
}

std::vector<std::string> Templates::names() {
    return Resources::list("templates", ".json");
}

void Templates::clear() {
    cache().entries.clear();
    cache().reported.clear();
}

}  // namespace gunline
