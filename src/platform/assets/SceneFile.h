#pragma once
// Scenes as data: assets/scenes/NAME.json
//
//     {"name": "HomeScene", "index": 0, "objects": [ {object or template instance}, ... ]}
//
// The objects are root objects in the format of TemplateBuilder.h. References in a scene are
// scene paths whose first name is a root object's ("Canvas/Panel/Text"). At start-up every
// scene file is registered with the scene manager under its name and build index.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetCheck.h"
#include "platform/assets/ScenePreload.h"
#include "platform/assets/TemplateBuilder.h"

namespace gunline {

class Scene;
class SceneManager;

class SceneFile {
  public:
    /// Reads a scene file. Never throws: problems (a missing file included) are kept.
    static std::unique_ptr<SceneFile> load(const std::string& path);
    /// A scene from JSON text; `file` names it in problems.
    static std::unique_ptr<SceneFile> fromText(std::string_view text, const std::string& file);

    const std::string& name() const { return name_; }
    int buildIndex() const { return index_; }
    const std::string& file() const { return problems_.file; }
    const std::vector<std::string>& problems() const { return problems_.messages; }
    bool ok() const { return problems_.empty(); }

    /// Fills a scene that is being built. Throws an AssetError if the file has problems.
    void build(Scene& scene) const;
    /// The skeletons, sounds and templates the scene's objects name, which an asynchronous
    /// load of it reads in the background before the scene is built.
    const std::vector<AssetRef>& assets() const { return assets_; }
    /// Fills a scene kept under construction (never woken), for checks; problems are ignored.
    void buildUnwoken(Scene& scene) const;

    /// Loads every file of assets/scenes and registers those with a name and index with
    /// `scenes` (a scene with problems is registered, and its load fails with them). Returns
    /// the problems of every file.
    static std::vector<std::string> registerAll(SceneManager& scenes);
    /// The same for the running game: a file is read whole (its objects parsed, checked and
    /// the templates it holds read) only when its scene is first prepared or built, and its
    /// problems are logged then, so that a run holds only the scenes it plays. A file whose
    /// name or index cannot be read is read whole at once, and its problems are returned.
    static std::vector<std::string> registerAllOnDemand(SceneManager& scenes);
    /// The scene files of the assets folder, as paths, sorted.
    static std::vector<std::string> paths();

  private:
    explicit SceneFile(std::string file) : problems_(std::move(file)) {}
    void parse(const std::string& fallbackName);
    void parseSafely(const std::string& fallbackName);
    void buildObjects(Scene& scene, AssetProblems& problems,
                      const FieldJsonReader::Options& options) const;

    std::string name_;
    int index_ = -1;
    AssetProblems problems_;
    nlohmann::json document_;
    std::vector<TemplateNode> roots_;
    std::vector<AssetRef> assets_;
};

}  // namespace gunline
