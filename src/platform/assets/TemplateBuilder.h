#pragma once
// The object format shared by templates and scenes, parsed once into nodes and built into
// scene objects as often as asked.
//
//     {
//       "name": "Coin 1", "tag": "Coin", "layer": "Coin", "active": true,
//       "position": [0, 0, 0], "rotation": 0 or [0, 0, 0] (Euler degrees), "scale": [1, 1, 1],
//       "components": [{"type": "Coin", "enabled": true, "value": 5}],
//       "children": [{...}]
//     }
//
// An entry with "template": "Coin 1" is an instance of that template: its own name, tag,
// layer, active flag and transform replace the template's, its components and children are
// added, and "overrides": [{"path": "Gun", "type": "Shooter", "speed": 3}] set fields of the
// first component of that type on the object at that path below the instance ("" or no
// path: the instance itself). References inside a template are resolved inside it; those of
// the entry's own components and overrides inside what holds the entry.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetCheck.h"
#include "platform/assets/FieldJsonReader.h"
#include "platform/core/Math.h"

namespace gunline {

class Behaviour;
class SceneObject;
class Template;

struct TemplateComponent {
    std::string type;
    bool enabled = true;
    const nlohmann::json* fields =
        nullptr;  ///< the component's entry (its "type" and "enabled" are skipped)
    std::string pointer;
};

struct TemplateOverride {
    std::string path;
    std::string type;
    const nlohmann::json* fields = nullptr;
    std::string pointer;
};

struct TemplateNode {
    std::string pointer;  ///< JSON path of the entry, for problems
    std::optional<std::string> name, tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vec3> position, rotation, scale;
    const Template* instanceOf = nullptr;
    std::vector<TemplateComponent> components;
    std::vector<TemplateOverride> overrides;
    std::vector<TemplateNode> children;
};

/// Objects below one another in one file: far more than any real template, few enough that
/// building never runs out of stack.
inline constexpr int kMaxTemplateDepth = 64;
/// Objects in one entry, its descendants included: far more than any real template or scene.
inline constexpr size_t kMaxTemplateObjects = 20000;

/// Parses an object entry of a document that stays alive as long as the node (the node
/// points into it). Problems go to `problems`; what can be used is still parsed.
TemplateNode parseTemplateNode(const nlohmann::json& entry, const std::string& pointer,
                               AssetProblems& problems);

/// Builds nodes into objects under construction, then reads their fields once every object
/// a reference could point at exists.
class TemplateBuilder {
  public:
    TemplateBuilder(AssetProblems& problems, FieldJsonReader::Options options)
        : problems_(problems), options_(options) {}

    /// Fills `object` from `node`; instances of other templates are built whole at once.
    void build(const TemplateNode& node, SceneObject& object);
    /// Reads the fields of everything built so far, resolving references with `refs`.
    void readFields(const FieldJsonReader::RefResolver& refs);

  private:
    struct PendingRead {
        Behaviour* component;
        const nlohmann::json* fields;
        const std::string* pointer;
        bool isOverride;
    };
    AssetProblems& problems_;
    FieldJsonReader::Options options_;
    std::vector<PendingRead> pending_;
};

}  // namespace gunline
