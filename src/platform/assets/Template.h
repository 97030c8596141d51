#pragma once
// Template: an object tree read once from assets/templates/NAME.json (format in
// TemplateBuilder.h) and instantiated as often as the game asks, with every field set before
// any Awake. Templates are found by name through Templates::get.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetCheck.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/core/Math.h"

namespace gunline {

class Engine;
class SceneObject;

class Template {
  public:
    /// Reads a template file. Never throws: problems (a missing file included) are kept.
    static std::unique_ptr<Template> load(const std::string& path, std::string name);
    /// A template from a parsed document; `file` names it in problems.
    static std::unique_ptr<Template> fromJson(nlohmann::json document, std::string file,
                                              std::string name);

    const std::string& name() const { return name_; }
    const std::string& file() const { return problems_.file; }
    /// Every problem of the file, one line each; instantiate refuses a template that has any.
    const std::vector<std::string>& problems() const { return problems_.messages; }
    bool ok() const { return problems_.empty(); }
    /// The templates this one names in its objects' fields (drops, shots, effects), in the
    /// order met, each once.
    const std::vector<std::string>& templateNames() const { return templateNames_; }
    /// The tag the root object of every instance gets ("Untagged" if none is set), known
    /// without building an instance.
    std::string rootTag() const;

    /// A new live object tree at `position` (world; under `parent` if given). Throws an
    /// AssetError listing the problems if the template has any.
    SceneObject& instantiate(Engine& engine, Vec3 position = {}, float rotationZ = 0,
                             SceneObject* parent = nullptr) const;
    /// The same in the current engine.
    SceneObject& instantiate(Vec3 position = {}, float rotationZ = 0,
                             SceneObject* parent = nullptr) const;

    /// Fills `root`, an object under construction, with the tree; references are resolved
    /// inside it. Problems met go to `problems`.
    void buildInto(SceneObject& root, AssetProblems& problems,
                   const FieldJsonReader::Options& options = {}) const;

  private:
    Template(std::string name, std::string file)
        : name_(std::move(name)), problems_(std::move(file)) {}
    void parse();
    void parseAndCheck();

    std::string name_;
    AssetProblems problems_;
    nlohmann::json document_;
    TemplateNode root_;
    std::vector<std::string> templateNames_;
};

/// The template names held by the fields of every component of `root` and its descendants.
std::vector<std::string> templateNamesIn(SceneObject& root);

/// The object at a reference path inside a tree: "." is the root, "A/B" a descendant.
SceneObject* findInsideTree(SceneObject& root, std::string_view path);

}  // namespace gunline
