/*
 * Provides a field visitor that copies each declared field into a JSON value held by the caller.
 * Simple types are converted in place here, while layers, references, enumerations, lists and
 * records go through the source file. All of them end in one private function that decides between
 * a named member and a list element.
 */
#pragma once
// Writing declared fields as JSON (the --state dump, asset checks).

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Fields.h"

namespace gunline {

class Behaviour;
class SceneObject;

/// The declared fields of a component, as a JSON object.
nlohmann::json fieldsToJson(Behaviour& component);
/// "Root/Child/Object": the names from the root down.
std::string objectPath(const SceneObject& object);

class JsonFieldWriter final : public FieldVisitor {
  public:
    explicit JsonFieldWriter(nlohmann::json& out) : out_(out) {}

    void visit(const char* name, bool& v) override { put(name, v); }
    void visit(const char* name, int& v) override { put(name, v); }
    void visit(const char* name, float& v) override { put(name, v); }
    void visit(const char* name, std::string& v) override { put(name, v); }
    void visit(const char* name, Vec2& v) override { put(name, nlohmann::json::array({v.x, v.y})); }
    void visit(const char* name, Vec3& v) override {
        put(name, nlohmann::json::array({v.x, v.y, v.z}));
    }
    void visit(const char* name, Color& v) override {
        put(name, nlohmann::json::array({v.r, v.g, v.b, v.a}));
    }
    void visit(const char* name, LayerMask& v) override;
    // The name alone is written; the asset's kind is dropped.
    void visit(const char* name, AssetName& v) override { put(name, v.name); }
    void visitRef(const char* name, RefBase& v) override;
    void visitEnum(const char* name, int& v, std::span<const EnumName> names) override;
    void visitList(const char* name, ListAccess& list) override;
    void visitRecord(const char* name, Record& r) override;

  private:
    // A null name marks a list element, which is appended. So a writer bound to an array must get
    // unnamed fields and one bound to an object named ones; the JSON library throws on a mismatch.
    void put(const char* name, nlohmann::json v) {
        if (name)
            out_[name] = std::move(v);
        else
            out_.push_back(std::move(v));
    }
    // Held by reference, so the target must outlive the writer.
    nlohmann::json& out_;
};

}  // namespace gunline
