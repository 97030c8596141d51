#pragma once
// Reading declared fields (see Fields.h) from JSON, for templates and scenes.
//
//     bool, int, float, string   JSON booleans, integers, numbers, strings
//     Vec2, Vec3                 [x, y] and [x, y] or [x, y, z]
//     Color                      [r, g, b] or [r, g, b, a] (0…1), or "#rrggbb" / "#rrggbbaa"
//     LayerMask                  a list of layer names, ["Ground", "Box"]
//     AssetName                  the asset's name, "Coin 1"
//     enumeration                the value's name, "Idle"
//     list                       an array of elements of the list's type
//     Record                     an object of the record's fields
//     Ref                        a path inside the template ("Gun/Muzzle", "." for the root), or
//     null
//
// A field the JSON leaves out keeps the value the component was constructed with. Every
// problem (wrong type, unknown name, a key that no declared field reads, a path to nothing)
// goes to the problem list with its JSON path; reading goes on with the next field.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetCheck.h"
#include "platform/core/Fields.h"

namespace gunline {

class Behaviour;
class SceneObject;

class FieldJsonReader final : public FieldVisitor {
  public:
    /// Finds the object a reference path names, or null.
    using RefResolver = std::function<SceneObject*(std::string_view path)>;

    struct Options {
        /// Asks AssetCheck whether named assets exist (checks and template loads, not every spawn).
        bool checkAssetNames = false;
        /// Says what reference paths are relative to, in problems ("the template", "the scene").
        const char* refScope = "the template";
    };

    /// Reads `fields` (a JSON object) into `component`; `pointer` is the object's JSON path.
    static void read(Behaviour& component, const nlohmann::json& fields, const std::string& pointer,
                     AssetProblems& problems, const RefResolver& refs, const Options& options);
    static void read(Behaviour& component, const nlohmann::json& fields, const std::string& pointer,
                     AssetProblems& problems, const RefResolver& refs = {}) {
        read(component, fields, pointer, problems, refs, Options{});
    }

    FieldJsonReader(const nlohmann::json& fields, const std::string& pointer,
                    AssetProblems& problems, const RefResolver& refs, const Options& options,
                    std::string owner);

    /// Reports the keys that no declared field read; `skip` names keys the caller reads itself.
    void finish(std::initializer_list<std::string_view> skip = {});

    void visit(const char* name, bool& v) override;
    void visit(const char* name, int& v) override;
    void visit(const char* name, float& v) override;
    void visit(const char* name, std::string& v) override;
    void visit(const char* name, Vec2& v) override;
    void visit(const char* name, Vec3& v) override;
    void visit(const char* name, Color& v) override;
    void visit(const char* name, LayerMask& v) override;
    void visit(const char* name, AssetName& v) override;
    void visitRef(const char* name, RefBase& v) override;
    void visitEnum(const char* name, int& v, std::span<const EnumName> names) override;
    void visitList(const char* name, ListAccess& list) override;
    void visitRecord(const char* name, Record& r) override;

  private:
    /// The JSON value of a named field (null if absent), or of the current list element.
    const nlohmann::json* value(const char* name);
    std::string where(const char* name) const;
    void problem(const char* name, std::string_view what);
    void wrongType(const char* name, const nlohmann::json& j, std::string_view expected);

    const nlohmann::json& fields_;
    const std::string& pointer_;
    AssetProblems& problems_;
    const RefResolver& refs_;
    const Options& options_;
    std::string owner_;  ///< "Coin" or "record", for unknown-field problems
    std::vector<std::string_view> declared_;
    // The list element being read by an unnamed visit.
    const nlohmann::json* element_ = nullptr;
    std::string elementPointer_;
};

}  // namespace gunline
