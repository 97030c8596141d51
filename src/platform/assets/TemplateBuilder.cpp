/*
 * Reads object trees from JSON and builds them into scene objects. Parsing turns an entry into a
 * tree of TemplateNode, reporting each fault with its JSON pointer and carrying on. Building
 * applies the nodes to objects and queues each component's fields in pending_; readFields then
 * fills them once every object a reference may name exists. The nodes hold raw pointers into the
 * JSON document, and the queue holds pointers into the nodes, so both must stay in place until
 * readFields has run.
 */
#include "platform/assets/TemplateBuilder.h"

#include <algorithm>
#include <array>

#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Component.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"

namespace gunline {

using nlohmann::json;

namespace {

// Serves both the unknown key test and its message. A key newly handled in parseNode must be added
// here too, or it is reported as unknown.
constexpr std::array<std::string_view, 11> kObjectKeys = {
    "name",  "tag",        "layer",    "active",   "position", "rotation",
    "scale", "components", "children", "template", "overrides"};

std::string expectedKeys() {
    std::string s;
    for (std::string_view k : kObjectKeys) s += (s.empty() ? "" : ", ") + std::string(k);
    return s;
}

// Describes a faulty value for a message, such as "number 5". Invalid UTF-8 is replaced because
// dump would otherwise throw, and the text is cut to 40 bytes so that a large object does not
// flood the line.
std::string got(const json& j) {
    return std::string(j.type_name()) + " " +
           j.dump(-1, ' ', false, json::error_handler_t::replace).substr(0, 40);
}

// Takes two or three numbers; defaultZ fills a missing third. With the default of 1 used for
// scale, [2, 3] becomes (2, 3, 1), while positions use 0.
std::optional<Vec3> readVector(const json& j, float defaultZ) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return std::nullopt;
    // The bound is tested on the double, before the value is narrowed to float.
    for (const json& e : j)
        if (!e.is_number() || !withinContentBound(e.get<double>())) return std::nullopt;
    return Vec3{j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : defaultZ};
}

// Gives nothing both for an absent key and for one of the wrong type, but only the second is
// reported.
std::optional<std::string> readString(const json& entry, const char* key,
                                      const std::string& pointer, AssetProblems& problems) {
    auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    problems.add(pointer + "/" + key, "expected a string, got " + got(*it));
    return std::nullopt;
}

// A component that is no object, or whose type is missing or unknown, is reported and left out. A
// bad "enabled" is reported too, but the component stays, enabled.
void parseComponents(const json& list, const std::string& pointer, AssetProblems& problems,
                     TemplateNode& node) {
    if (!list.is_array())
        return problems.add(pointer, "expected a list of components, got " + got(list));
    const ComponentRegistry& registry = ComponentRegistry::instance();
    for (size_t i = 0; i < list.size(); ++i) {
        const json& c = list[i];
        std::string at = pointer + "/" + std::to_string(i);
        if (!c.is_object()) {
            problems.add(at, "expected a component {\"type\": ..., fields}, got " + got(c));
            continue;
        }
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) {
            problems.add(at + "/type", "expected the component's type name");
            continue;
        }
        const std::string& name = type->get_ref<const std::string&>();
        if (!registry.has(name)) {
            problems.add(at + "/type", "unknown component type \"" + name + "\"");
            continue;
        }
        // Keeps the address of the JSON object rather than a copy; its fields are read from there
        // at every build.
        TemplateComponent tc{name, true, &c, at};
        if (auto e = c.find("enabled"); e != c.end()) {
            if (e->is_boolean())
                tc.enabled = e->get<bool>();
            else
                problems.add(at + "/enabled", "expected true or false, got " + got(*e));
        }
        node.components.push_back(std::move(tc));
    }
}

// Checks only the shape of each override. Whether the path and the component exist is known once
// the instance is built, so build reports that.
void parseOverrides(const json& list, const std::string& pointer, AssetProblems& problems,
                    TemplateNode& node) {
    if (!list.is_array())
        return problems.add(pointer, "expected a list of overrides, got " + got(list));
    for (size_t i = 0; i < list.size(); ++i) {
        const json& o = list[i];
        std::string at = pointer + "/" + std::to_string(i);
        if (!o.is_object()) {
            problems.add(
                at, "expected an override {\"path\": ..., \"type\": ..., fields}, got " + got(o));
            continue;
        }
        auto type = o.find("type");
        if (type == o.end() || !type->is_string()) {
            problems.add(at + "/type", "expected the type name of the component to override");
            continue;
        }
        // The empty path means the instance's root object. It also remains when "path" has the
        // wrong type, after that has been reported.
        TemplateOverride ov{"", type->get<std::string>(), &o, at};
        if (auto p = o.find("path"); p != o.end()) {
            if (p->is_string())
                ov.path = p->get<std::string>();
            else
                problems.add(at + "/path", "expected a path below the instance, got " + got(*p));
        }
        node.overrides.push_back(std::move(ov));
    }
}

/// Components found by their registered name, so overrides need no knowledge of types.
Behaviour* componentOfType(SceneObject& o, std::string_view type) {
    // With several components of one type on an object, the first in the list is the one
    // overridden.
    for (auto& c : o.components())
        if (c->typeName() == type) return c.get();
    return nullptr;
}

TemplateNode parseNode(const json& entry, const std::string& pointer, AssetProblems& problems,
                       int depth);

// Counts the node itself and everything below it: a root with two children, one of which has a
// child, gives 4. Objects that a template instance brings along are not counted.
size_t countNodes(const TemplateNode& node) {
    size_t n = 1;
    for (const TemplateNode& c : node.children) n += countNodes(c);
    return n;
}

}  // namespace

TemplateNode parseTemplateNode(const json& entry, const std::string& pointer,
                               AssetProblems& problems) {
    TemplateNode node = parseNode(entry, pointer, problems, 0);
    // The limit holds per entry, so each root object of a scene is measured on its own. Past it
    // the children are dropped and the root alone is kept, which keeps a later build small.
    if (size_t n = countNodes(node); n > kMaxTemplateObjects) {
        problems.add(pointer.empty() ? "/" : pointer,
                     "holds " + std::to_string(n) + " objects, more than the " +
                         std::to_string(kMaxTemplateObjects) + " one entry may have");
        node.children.clear();
    }
    return node;
}

namespace {

// Fields left unset in the node mean "do not touch" when it is built, so a faulty value is
// reported and then treated as absent. Parsing goes on after a fault, which lets one pass report
// them all.
TemplateNode parseNode(const json& entry, const std::string& pointer, AssetProblems& problems,
                       int depth) {
    TemplateNode node;
    node.pointer = pointer;
    if (!entry.is_object()) {
        problems.add(pointer, "expected an object {\"name\": ..., \"components\": [...]}, got " +
                                  got(entry));
        return node;
    }
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end())
            problems.add(
                pointer + "/" + jsonPointerToken(it.key()),
                "unknown key \"" + it.key() + "\" (expected one of: " + expectedKeys() + ")");

    node.name = readString(entry, "name", pointer, problems);
    node.tag = readString(entry, "tag", pointer, problems);
    // Reset so that build does not apply a tag the engine does not know.
    if (node.tag && !Tags::known(*node.tag)) {
        problems.add(pointer + "/tag", "unknown tag \"" + *node.tag + "\"");
        node.tag.reset();
    }
    if (auto layer = readString(entry, "layer", pointer, problems)) {
        int index = Layers::get().index(*layer);
        if (index < 0)
            problems.add(pointer + "/layer", "unknown layer \"" + *layer + "\"");
        else
            node.layer = index;
    }
    if (auto a = entry.find("active"); a != entry.end()) {
        if (a->is_boolean())
            node.active = a->get<bool>();
        else
            problems.add(pointer + "/active", "expected true or false, got " + got(*a));
    }
    if (auto p = entry.find("position"); p != entry.end()) {
        node.position = readVector(*p, 0);
        if (!node.position)
            problems.add(
                pointer + "/position",
                "expected [x, y] or [x, y, z] of finite numbers within ±1000000, got " + got(*p));
    }
    // A single number turns about z: 90 becomes (0, 0, 90). A number out of bounds is kept apart
    // from the array case so that both end in the one message below.
    if (auto r = entry.find("rotation"); r != entry.end()) {
        if (r->is_number() && withinContentBound(r->get<double>()))
            node.rotation = Vec3{0, 0, r->get<float>()};
        else if (r->is_number())
            node.rotation = std::nullopt;
        else
            node.rotation = readVector(*r, 0);
        if (!node.rotation)
            problems.add(pointer + "/rotation",
                         "expected degrees about z or [x, y, z], got " + got(*r));
    }
    if (auto s = entry.find("scale"); s != entry.end()) {
        node.scale = readVector(*s, 1);
        if (!node.scale)
            problems.add(
                pointer + "/scale",
                "expected [x, y] or [x, y, z] of finite numbers within ±1000000, got " + got(*s));
    }
    if (auto name = readString(entry, "template", pointer, problems)) {
        // Has to be asked before read: a template still being loaded would otherwise be requested
        // again from inside its own loading. This catches longer loops too, such as A holding B
        // holding A.
        if (Templates::loading(*name)) {
            problems.add(pointer + "/template", "template \"" + *name + "\" contains itself");
        } else if (const Template* t = Templates::read(*name); !t) {
            problems.add(pointer + "/template", "no template named \"" + *name + "\"");
        } else if (!t->ok()) {
            problems.add(pointer + "/template",
                         "template \"" + *name + "\" has problems (" + t->file() + ")");
        } else {
            // Not owned by the node; the template must outlive every node that refers to it.
            node.instanceOf = t;
        }
    }
    if (auto c = entry.find("components"); c != entry.end())
        parseComponents(*c, pointer + "/components", problems, node);
    if (auto o = entry.find("overrides"); o != entry.end()) {
        // Tests for the key, not for instanceOf, so a template that failed to resolve does not
        // bring a second, misleading message about its overrides.
        if (!entry.contains("template"))
            problems.add(pointer + "/overrides",
                         "overrides belong to template instances (\"template\": NAME)");
        else
            parseOverrides(*o, pointer + "/overrides", problems, node);
    }
    if (auto ch = entry.find("children"); ch != entry.end()) {
        if (!ch->is_array()) {
            // The root has depth 0. Were the limit 3, objects at depths 0, 1 and 2 would be
            // allowed and a non-empty "children" at depth 2 refused. This also bounds the
            // recursion.
            problems.add(pointer + "/children", "expected a list of objects, got " + got(*ch));
        } else if (depth + 1 >= kMaxTemplateDepth && !ch->empty()) {
            problems.add(pointer + "/children", "objects are nested deeper than " +
                                                    std::to_string(kMaxTemplateDepth) + " levels");
        } else {
            node.children.reserve(ch->size());
            for (size_t i = 0; i < ch->size(); ++i)
                node.children.push_back(parseNode(
                    (*ch)[i], pointer + "/children/" + std::to_string(i), problems, depth + 1));
        }
    }
    return node;
}

}  // namespace

// The order gives precedence: the template's tree comes first, then this node's own settings over
// it, then its components, overrides and children.
void TemplateBuilder::build(const TemplateNode& node, SceneObject& object) {
    if (node.instanceOf) {
        // The instance's own problems were reported with its own file.
        AssetProblems inner(node.instanceOf->file());
        // buildInto uses a builder of its own and reads the instance's fields before returning,
        // with references resolved inside the instance. Overrides queued below are therefore
        // applied on top of finished values.
        node.instanceOf->buildInto(object, inner, options_);
    }
    if (node.name) object.setName(*node.name);
    if (node.tag) object.setTag(*node.tag);
    if (node.layer) object.setLayer(*node.layer);
    Transform& t = object.transform();
    if (node.position) t.setLocalPosition(*node.position);
    if (node.rotation) t.setLocalEulerAngles(*node.rotation);
    if (node.scale) t.setLocalScale(*node.scale);
    if (node.active) object.setActive(*node.active);

    const ComponentRegistry& registry = ComponentRegistry::instance();
    for (const TemplateComponent& c : node.components) {
        std::shared_ptr<Behaviour> b = registry.create(c.type);
        if (!b) {
            problems_.add(c.pointer + "/type", "unknown component type \"" + c.type + "\"");
            continue;
        }
        b->setEnabled(c.enabled);
        Behaviour& added = object.addComponent(std::move(b));
        // Only queued, because a field may refer to an object that has not been made yet.
        pending_.push_back({&added, c.fields, &c.pointer, false});
    }
    for (const TemplateOverride& ov : node.overrides) {
        // The node's own children are added further down, so a path here can reach only objects
        // the template brought.
        SceneObject* target = ov.path.empty() ? &object : object.findChild(ov.path);
        if (!target) {
            problems_.add(ov.pointer + "/path",
                          "no object at \"" + ov.path + "\" below the instance");
            continue;
        }
        Behaviour* b = componentOfType(*target, ov.type);
        if (!b) {
            problems_.add(ov.pointer + "/type", "\"" + (ov.path.empty() ? object.name() : ov.path) +
                                                    "\" has no " + ov.type + " component");
            continue;
        }
        // Queued in list order, so when two overrides set the same field of a component, the later
        // one is read last.
        pending_.push_back({b, ov.fields, &ov.pointer, true});
    }
    for (const TemplateNode& child : node.children) {
        // The name is a placeholder for a plain unnamed child; for an unnamed template instance,
        // build replaces it with the template's name.
        SceneObject& c = object.addChild(child.name.value_or("GameObject"));
        build(child, c);
    }
}

// Call this after the last build. The resolver decides what a path is relative to: the whole scene
// for scene files, the instance's root for templates.
void TemplateBuilder::readFields(const FieldJsonReader::RefResolver& refs) {
    for (const PendingRead& r : pending_) {
        FieldJsonReader reader(*r.fields, *r.pointer, problems_, refs, options_,
                               r.component->typeName());
        r.component->describe(reader);
        // The listed keys were consumed during parsing and are not component fields. They differ
        // because an override has a "path" where a component has "enabled".
        if (r.isOverride)
            reader.finish({"type", "path"});
        else
            reader.finish({"type", "enabled"});
    }
    // Empties the queue so that a second call does not read the same fields again or follow
    // pointers into nodes that may be gone.
    pending_.clear();
}

}  // namespace gunline
