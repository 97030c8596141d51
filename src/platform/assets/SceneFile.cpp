/*
 * Turns JSON scene documents into scenes the scene manager can build. Text is parsed into
 * document_, checked and turned into roots_, then built once into a scratch scene, which exposes
 * bad fields and references and yields the assets to preload. Building a real scene repeats that
 * construction from the same roots_. The nodes point into document_, so the document has to stay
 * unchanged while they are in use. Registration hands the scene manager closures that share
 * ownership of the file, read either in full up front or on first use.
 */
#include "platform/assets/SceneFile.h"

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "platform/app/Startup.h"
#include "platform/assets/Resources.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace gunline {

using nlohmann::json;

namespace {

/// A scene path: the first name is a root object's, the rest a path below it.
SceneObject* findInScene(const Scene& scene, std::string_view path) {
    if (path.empty()) return nullptr;
    // For "Canvas/Panel/Text" slash is 6, first is "Canvas" and findChild gets "Panel/Text".
    // Without a slash, first is the whole path.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : scene.roots()) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // Root names may repeat, so a root of the right name that lacks the rest of the path does
        // not end the search; the next one is tried.
        if (SceneObject* o = r->findChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SceneFile> SceneFile::load(const std::string& path) {
    std::unique_ptr<SceneFile> f(new SceneFile(displayPath(path)));
    try {
        // When this throws, index_ keeps its initial -1, which registerAll takes as nothing to
        // register.
        f->document_ = parseJson(readContentFile(path, f->file()), f->file());
    } catch (const ContentError& e) {
        // The message names the file and the place already.
        f->problems_.messages.push_back(e.what());
        return f;
    }
    // The stem serves as the scene's name when the document gives none: "HomeScene.json" becomes
    // "HomeScene".
    f->parseSafely(std::filesystem::path(path).stem().string());
    return f;
}

// Stops whatever parse throws, for load and fromText alike. What was parsed before the exception
// stays in the object beside the new problem.
void SceneFile::parseSafely(const std::string& fallbackName) {
    try {
        parse(fallbackName);
    } catch (const std::exception& e) {
        // The checks name every fault they know; anything else still names the file.
        problems_.add("", std::string("cannot be read: ") + jsonWhat(e));
    }
}

std::unique_ptr<SceneFile> SceneFile::fromText(std::string_view text, const std::string& file) {
    std::unique_ptr<SceneFile> f(new SceneFile(file));
    try {
        f->document_ = parseJson(text, file);
    } catch (const ContentError& e) {
        f->problems_.messages.push_back(e.what());
        return f;
    }
    f->parseSafely(std::filesystem::path(file).stem().string());
    return f;
}

void SceneFile::parse(const std::string& fallbackName) {
    if (!document_.is_object())
        return problems_.add("", "expected {\"name\": ..., \"index\": ..., \"objects\": [...]}");
    for (auto it = document_.begin(); it != document_.end(); ++it)
        if (it.key() != "name" && it.key() != "index" && it.key() != "objects") {
            std::string at(1, '/');
            at += jsonPointerToken(it.key());
            problems_.add(
                at, "unknown key \"" + it.key() + "\" (expected one of: name, index, objects)");
        }
    // Set before "name" is looked at, so a missing name is accepted and a bad one is reported but
    // still leaves the scene named.
    name_ = fallbackName;
    if (auto n = document_.find("name"); n != document_.end()) {
        if (n->is_string() && !n->get_ref<const std::string&>().empty())
            name_ = n->get<std::string>();
        else
            problems_.add("/name", "expected the scene's name");
    }
    // The value is compared as int64_t before it is narrowed, so 4294967296 is refused rather than
    // wrapping to 0 as an int. The integer test comes first because get would throw on a string;
    // 5.0 is a float and is refused too. On failure index_ stays -1.
    auto index = document_.find("index");
    if (index == document_.end() || !index->is_number_integer() || index->get<int64_t>() < 0 ||
        index->get<int64_t>() > 1000)
        problems_.add("/index", "expected the scene's build index (an integer from 0 to 1000)");
    else
        index_ = index->get<int>();
    if (auto objects = document_.find("objects"); objects != document_.end()) {
        if (!objects->is_array()) {
            problems_.add("/objects", "expected a list of root objects");
        } else {
            roots_.reserve(objects->size());
            for (size_t i = 0; i < objects->size(); ++i)
                roots_.push_back(
                    parseTemplateNode((*objects)[i], "/objects/" + std::to_string(i), problems_));
        }
    }
    // A trial build, never woken, finds field and reference problems.
    Scene scratch(name_, index_);
    scratch.setBuilding(true);
    FieldJsonReader::Options options;
    // Only this trial build asks for the asset name check; build and buildUnwoken leave the option
    // at its default.
    options.checkAssetNames = true;
    options.refScope = "the scene";
    buildObjects(scratch, problems_, options);
    // Asset names sit in component fields, so this has to follow buildObjects, which fills them.
    assets_ = collectAssetRefs(scratch);
}

void SceneFile::buildObjects(Scene& scene, AssetProblems& problems,
                             const FieldJsonReader::Options& options) const {
    TemplateBuilder builder(problems, options);
    // Every root's tree is made before any field is read, so a component under the first root may
    // refer to an object under the last.
    for (const TemplateNode& node : roots_) {
        SceneObject& o = scene.createObject(node.name.value_or("GameObject"));
        builder.build(node, o);
    }
    builder.readFields([&scene](std::string_view path) { return findInScene(scene, path); });
}

void SceneFile::build(Scene& scene) const {
    // Problems found at load stop the build before the scene is touched.
    if (!ok()) problems_.raise();
    AssetProblems problems(file());
    FieldJsonReader::Options options;
    options.refScope = "the scene";
    buildObjects(scene, problems, options);
    // Raised only after the whole build, so the error lists all the new problems together; by then
    // the scene already holds the objects.
    if (!problems.empty()) problems.raise();
}

// Does not test ok(), so a file with problems still yields the objects that could be parsed.
void SceneFile::buildUnwoken(Scene& scene) const {
    AssetProblems ignored(file());
    FieldJsonReader::Options options;
    options.refScope = "the scene";
    buildObjects(scene, ignored, options);
}

std::vector<std::string> SceneFile::paths() {
    std::vector<std::string> out;
    for (const std::string& name : Resources::list("scenes", ".json"))
        out.push_back(assetPath("scenes/" + name + ".json"));
    return out;
}

std::vector<std::string> SceneFile::registerAll(SceneManager& scenes) {
    std::vector<std::string> problems;
    std::map<int, std::string> byIndex;
    std::map<std::string, std::string> byName;
    for (const std::string& path : paths()) {
        // Shared rather than unique, because both closures below hold the file and keep it alive
        // for as long as the scene manager keeps them.
        std::shared_ptr<SceneFile> f = load(path);
        problems.insert(problems.end(), f->problems().begin(), f->problems().end());
        if (f->buildIndex() < 0) continue;
        // The first file in path order wins an index or a name; emplace leaves the existing entry
        // alone, so it->second names the winner in the message.
        if (auto [it, fresh] = byIndex.emplace(f->buildIndex(), f->file()); !fresh) {
            problems.push_back(f->file() + ": /index: build index " +
                               std::to_string(f->buildIndex()) + " is taken by " + it->second);
            continue;
        }
        if (auto [it, fresh] = byName.emplace(f->name(), f->file()); !fresh) {
            problems.push_back(f->file() + ": /name: scene name \"" + f->name() +
                               "\" is taken by " + it->second);
            continue;
        }
        scenes.registerScene(
            f->name(), f->buildIndex(), [f](Scene& s) { f->build(s); },
            [f] { return preloadSteps(f->assets()); });
    }
    return problems;
}

namespace {

/// The name and build index of a scene file, read without its objects; nothing when either
/// is missing or the file cannot be read (its full read then says why).
std::optional<std::pair<std::string, int>> nameAndIndex(const std::string& path) {
    try {
        // With exceptions turned off, a syntax error gives a discarded value, which is not an
        // object and so falls out at the next test. The try block is still needed for a file that
        // cannot be read.
        const json head = json::parse(readContentFile(path, displayPath(path)), nullptr, false);
        if (!head.is_object()) return std::nullopt;
        auto n = head.find("name");
        auto i = head.find("index");
        // These limits have to match those in parse, or a file could be registered under an index
        // that its full read then refuses.
        if (n == head.end() || !n->is_string() || n->get_ref<const std::string&>().empty() ||
            i == head.end() || !i->is_number_integer() || i->get<int64_t>() < 0 ||
            i->get<int64_t>() > 1000)
            return std::nullopt;
        return std::make_pair(n->get<std::string>(), i->get<int>());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A scene file read whole on first use.
struct OnDemand {
    std::string path;
    std::shared_ptr<SceneFile> file;
    SceneFile& get() {
        // load returns an object even for a broken file, so the reading and the logging happen
        // once; later calls return the same file with its problems, and build then raises them.
        if (!file) {
            file = SceneFile::load(path);
            for (const std::string& p : file->problems()) Log::error(p);
        }
        return *file;
    }
};

}  // namespace

std::vector<std::string> SceneFile::registerAllOnDemand(SceneManager& scenes) {
    std::vector<std::string> problems;
    std::map<int, std::string> byIndex;
    std::map<std::string, std::string> byName;
    for (const std::string& path : paths()) {
        std::optional<std::pair<std::string, int>> head = nameAndIndex(path);
        // The full read is done for its messages alone; the file is dropped afterwards and its
        // scene is not registered.
        if (!head) {
            std::unique_ptr<SceneFile> f = load(path);
            problems.insert(problems.end(), f->problems().begin(), f->problems().end());
            continue;
        }
        const auto& [name, index] = *head;
        const std::string shown = displayPath(path);
        if (auto [it, fresh] = byIndex.emplace(index, shown); !fresh) {
            problems.push_back(shown + ": /index: build index " + std::to_string(index) +
                               " is taken by " + it->second);
            continue;
        }
        if (auto [it, fresh] = byName.emplace(name, shown); !fresh) {
            problems.push_back(shown + ": /name: scene name \"" + name + "\" is taken by " +
                               it->second);
            continue;
        }
        // Both closures share one OnDemand, so whichever runs first reads the file and the other
        // finds it ready.
        auto scene = std::make_shared<OnDemand>(OnDemand{path, nullptr});
        scenes.registerScene(
            name, index, [scene](Scene& s) { scene->get().build(s); },
            [scene] { return preloadSteps(scene->get().assets()); });
    }
    return problems;
}

// Engine part: the scene files replace the app's bare title scene before anything loads. The
// asset check reads them all; a run reads each as it comes to it.
void registerSceneFiles(AppContext& app) {
    if (app.options.checkAssets) {
        SceneFile::registerAll(app.engine.scenes());
        return;
    }
    for (const std::string& p : SceneFile::registerAllOnDemand(app.engine.scenes())) Log::error(p);
}

}  // namespace gunline
