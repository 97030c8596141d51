/*
 * Turns a component's declared fields into JSON by passing a writer to its describe. Lists and
 * records recurse: each fills its own container through a nested writer before the outer one
 * stores it. References become object paths and layer masks become name lists, so the output reads
 * without pointers or bit numbers.
 */
#include "platform/core/FieldJson.h"

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"

namespace gunline {

nlohmann::json fieldsToJson(Behaviour& component) {
    nlohmann::json out = nlohmann::json::object();
    JsonFieldWriter w(out);
    component.describe(w);
    return out;
}

std::string objectPath(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

void JsonFieldWriter::visit(const char* name, LayerMask& v) {
    put(name, Layers::get().names(v));
}

void JsonFieldWriter::visitRef(const char* name, RefBase& v) {
    // An unresolved reference is still written, as null, so its key stays in the object.
    SceneObject* o = v.targetObject();
    put(name, o ? nlohmann::json(objectPath(*o)) : nlohmann::json(nullptr));
}

void JsonFieldWriter::visitEnum(const char* name, int& v, std::span<const EnumName> names) {
    // The first name with this value wins; a value that no name covers falls through and is
    // written as its number.
    for (const EnumName& n : names)
        if (n.value == v) return put(name, n.name);
    put(name, v);
}

void JsonFieldWriter::visitList(const char* name, ListAccess& list) {
    nlohmann::json arr = nlohmann::json::array();
    JsonFieldWriter inner(arr);
    for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, inner);
    put(name, std::move(arr));
}

void JsonFieldWriter::visitRecord(const char* name, Record& r) {
    nlohmann::json obj = nlohmann::json::object();
    JsonFieldWriter inner(obj);
    r.describe(inner);
    put(name, std::move(obj));
}

}  // namespace gunline
