#include "platform/assets/FieldJsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Behaviour.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"

namespace gunline {

using nlohmann::json;

namespace {

std::string describeValue(const json& j) {
    std::string text = j.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(j.type_name()) + " " + text;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "#rrggbb" or "#rrggbbaa"; false if the text is not of that form.
bool parseHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

/// Reads an array of 'min'…'max' numbers into out; false if it is not one.
bool readNumbers(const json& j, size_t min, size_t max, float* out) {
    if (!j.is_array() || j.size() < min || j.size() > max) return false;
    for (const json& e : j)
        if (!e.is_number() || !withinContentBound(e.get<double>())) return false;
    for (size_t i = 0; i < j.size(); ++i) out[i] = j[i].get<float>();
    return true;
}

}  // namespace

void FieldJsonReader::read(Behaviour& component, const json& fields, const std::string& pointer,
                           AssetProblems& problems, const RefResolver& refs,
                           const Options& options) {
    FieldJsonReader reader(fields, pointer, problems, refs, options, component.typeName());
    component.describe(reader);
    reader.finish({"type", "enabled"});
}

FieldJsonReader::FieldJsonReader(const json& fields, const std::string& pointer,
                                 AssetProblems& problems, const RefResolver& refs,
                                 const Options& options, std::string owner)
    : fields_(fields),
      pointer_(pointer),
      problems_(problems),
      refs_(refs),
      options_(options),
      owner_(std::move(owner)) {}

void FieldJsonReader::finish(std::initializer_list<std::string_view> skip) {
    if (!fields_.is_object()) return;
    for (auto it = fields_.begin(); it != fields_.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        if (std::find(declared_.begin(), declared_.end(), key) != declared_.end()) continue;
        std::string known;
        for (std::string_view d : declared_) known += (known.empty() ? "" : ", ") + std::string(d);
        problems_.add(
            pointer_ + "/" + jsonPointerToken(key),
            "unknown field \"" + key + "\" of " + owner_ +
                (known.empty() ? " (it declares no fields)" : " (expected one of: " + known + ")"));
    }
}

const json* FieldJsonReader::value(const char* name) {
    if (!name) return element_;
    declared_.push_back(name);
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &*it;
}

std::string FieldJsonReader::where(const char* name) const {
    return name ? pointer_ + "/" + jsonPointerToken(name) : elementPointer_;
}

void FieldJsonReader::problem(const char* name, std::string_view what) {
    problems_.add(where(name), what);
}

void FieldJsonReader::wrongType(const char* name, const json& j, std::string_view expected) {
    problem(name, "expected " + std::string(expected) + ", got " + describeValue(j));
}

void FieldJsonReader::visit(const char* name, bool& v) {
    const json* j = value(name);
    if (!j) return;
    if (j->is_boolean())
        v = j->get<bool>();
    else
        wrongType(name, *j, "true or false");
}

void FieldJsonReader::visit(const char* name, int& v) {
    const json* j = value(name);
    if (!j) return;
    if (!j->is_number()) return wrongType(name, *j, "an integer");
    double d = j->get<double>();
    if (std::floor(d) != d) return wrongType(name, *j, "an integer");
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return wrongType(name, *j, "an integer that fits in 32 bits");
    v = j->is_number_integer() ? j->get<int>() : static_cast<int>(d);
}

void FieldJsonReader::visit(const char* name, float& v) {
    const json* j = value(name);
    if (!j) return;
    if (!j->is_number()) return wrongType(name, *j, "a number");
    if (!withinContentBound(j->get<double>())) return wrongType(name, *j, kBoundedNumber);
    v = j->get<float>();
}

void FieldJsonReader::visit(const char* name, std::string& v) {
    const json* j = value(name);
    if (!j) return;
    if (j->is_string())
        v = j->get<std::string>();
    else
        wrongType(name, *j, "a string");
}

void FieldJsonReader::visit(const char* name, Vec2& v) {
    const json* j = value(name);
    if (!j) return;
    float n[2];
    if (!readNumbers(*j, 2, 2, n))
        return wrongType(name, *j, "[x, y] of finite numbers within ±1000000");
    v = {n[0], n[1]};
}

void FieldJsonReader::visit(const char* name, Vec3& v) {
    const json* j = value(name);
    if (!j) return;
    float n[3] = {0, 0, 0};
    if (!readNumbers(*j, 2, 3, n))
        return wrongType(name, *j, "[x, y] or [x, y, z] of finite numbers within ±1000000");
    v = {n[0], n[1], n[2]};
}

void FieldJsonReader::visit(const char* name, Color& v) {
    const json* j = value(name);
    if (!j) return;
    float n[4] = {1, 1, 1, 1};
    if (j->is_string() && parseHexColor(j->get<std::string>(), v)) return;
    if (!readNumbers(*j, 3, 4, n)) return wrongType(name, *j, "[r, g, b, a] or \"#rrggbb[aa]\"");
    v = {n[0], n[1], n[2], n[3]};
}

void FieldJsonReader::visit(const char* name, LayerMask& v) {
    const json* j = value(name);
    if (!j) return;
    if (!j->is_array()) return wrongType(name, *j, "a list of layer names");
    LayerMask mask;
    const Layers& layers = Layers::get();
    for (size_t i = 0; i < j->size(); ++i) {
        const json& e = (*j)[i];
        std::string at = where(name) + "/" + std::to_string(i);
        if (!e.is_string()) {
            problems_.add(at, "expected a layer name, got " + describeValue(e));
            continue;
        }
        int layer = layers.index(e.get<std::string>());
        if (layer < 0) {
            problems_.add(at, "unknown layer \"" + e.get<std::string>() + "\"");
            continue;
        }
        mask.bits |= 1u << layer;
    }
    v = mask;
}

void FieldJsonReader::visit(const char* name, AssetName& v) {
    const json* j = value(name);
    if (!j) return;
    if (j->is_null()) {
        v.name.clear();
        return;
    }
    if (!j->is_string()) return wrongType(name, *j, "an asset name");
    v.name = j->get<std::string>();
    if (options_.checkAssetNames && !v.name.empty() && !AssetCheck::nameExists(v.kind, v.name)) {
        static const char* const kKinds[] = {"template", "sprite", "skeleton", "sound",
                                             "font",     "level",  "asset"};
        problem(name, std::string("no ") + kKinds[static_cast<int>(v.kind)] + " named \"" + v.name +
                          "\"");
    }
}

void FieldJsonReader::visitRef(const char* name, RefBase& v) {
    const json* j = value(name);
    if (!j) return;
    if (j->is_null() || (j->is_string() && j->get_ref<const std::string&>().empty())) {
        v.assignFromObject(nullptr);
        return;
    }
    if (!j->is_string())
        return wrongType(name, *j, "a path inside " + std::string(options_.refScope) + " or null");
    const std::string& path = j->get_ref<const std::string&>();
    SceneObject* target = refs_ ? refs_(path) : nullptr;
    if (!target) {
        problem(name, "no object at \"" + path + "\" inside " + options_.refScope);
        return;
    }
    if (!v.assignFromObject(target))
        problem(name, "\"" + path + "\" has no " + v.typeName() + " component");
}

void FieldJsonReader::visitEnum(const char* name, int& v, std::span<const EnumName> names) {
    const json* j = value(name);
    if (!j) return;
    if (j->is_string()) {
        const std::string& s = j->get_ref<const std::string&>();
        for (const EnumName& n : names)
            if (s == n.name) {
                v = n.value;
                return;
            }
    }
    std::string known;
    for (const EnumName& n : names)
        known += (known.empty() ? "\"" : ", \"") + std::string(n.name) + "\"";
    if (j->is_string())
        problem(name,
                "unknown value \"" + j->get<std::string>() + "\" (expected one of: " + known + ")");
    else
        wrongType(name, *j, "one of " + known);
}

void FieldJsonReader::visitList(const char* name, ListAccess& list) {
    const json* j = value(name);
    if (!j) return;
    if (!j->is_array()) return wrongType(name, *j, "a list");
    std::string base = where(name);
    const json* savedElement = element_;
    std::string savedPointer = std::move(elementPointer_);
    list.resize(j->size());
    for (size_t i = 0; i < j->size(); ++i) {
        element_ = &(*j)[i];
        elementPointer_ = base + "/" + std::to_string(i);
        list.visitElement(i, *this);
    }
    element_ = savedElement;
    elementPointer_ = std::move(savedPointer);
}

void FieldJsonReader::visitRecord(const char* name, Record& r) {
    const json* j = value(name);
    if (!j) return;
    if (!j->is_object()) return wrongType(name, *j, "an object of the record's fields");
    std::string at = where(name);
    FieldJsonReader inner(*j, at, problems_, refs_, options_, "the record");
    r.describe(inner);
    inner.finish();
}

}  // namespace gunline
