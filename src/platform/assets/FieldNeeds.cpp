/*
 * Reports required fields that are empty in the built data, by letting each component describe its
 * fields to a visitor. checkRequiredFields walks one object tree and turns the visitor's findings
 * into problem lines. checkAllRequiredFields feeds it the scenes first, then the templates that no
 * scene names; the scene pass has to come first because it collects those names.
 * addRequiredFieldChecks registers the whole run with AssetCheck.
 */
#include "platform/assets/FieldNeeds.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/app/Startup.h"
#include "platform/assets/AssetCheck.h"
#include "platform/assets/SceneFile.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldJson.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace gunline {
namespace {

/// Finds the fields named in `wanted` and notes those that are empty.
class EmptyFieldFinder final : public FieldSkipper {
  public:
    // Keeps a reference to `wanted`, not a copy, so the caller's vector must outlive the finder.
    explicit EmptyFieldFinder(const std::vector<std::string_view>& wanted) : wanted_(wanted) {}
    std::vector<std::string> empty;

    void visit(const char* name, std::string& v) override { note(name, v.empty()); }
    void visit(const char* name, AssetName& v) override { note(name, v.empty()); }
    void visitRef(const char* name, RefBase& v) override {
        note(name, v.targetObject() == nullptr);
    }
    void visitList(const char* name, ListAccess& list) override { note(name, list.size() == 0); }

  private:
    void note(const char* name, bool isEmpty) {
        if (isEmpty &&
            std::find(wanted_.begin(), wanted_.end(), std::string_view(name)) != wanted_.end())
            empty.emplace_back(name);
    }
    const std::vector<std::string_view>& wanted_;
};

/// The template names a scene file instantiates, at any depth.
void templatesIn(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        if (auto t = node.find("template"); t != node.end() && t->is_string())
            out.insert(t->get<std::string>());
        // The walk goes on below an object that names a template, since its other values may hold
        // further objects that name their own.
        for (auto& [key, value] : node.items()) templatesIn(value, out);
    } else if (node.is_array()) {
        for (auto& value : node) templatesIn(value, out);
    }
}

std::vector<std::string> checkAllRequiredFields() {
    std::vector<std::string> problems;
    auto take = [&problems](std::vector<std::string> found) {
        problems.insert(problems.end(), found.begin(), found.end());
    };
    // Scenes: built as the game builds them (templates and the scene's values together), never
    // woken.
    std::set<std::string> usedByScenes;
    for (const std::string& path : SceneFile::paths()) {
        std::unique_ptr<SceneFile> file = SceneFile::load(path);
        if (!file || !file->ok()) continue;  // the scene check lists those
        try {
            // The file is parsed a second time as plain JSON because the template names are taken
            // from its text, not from the built objects.
            nlohmann::json doc = nlohmann::json::parse(std::ifstream(path));
            templatesIn(doc, usedByScenes);
        } catch (const std::exception&) {
        }
        Scene scratch(file->name(), file->buildIndex());
        scratch.setBuilding(true);
        file->buildUnwoken(scratch);
        for (const auto& root : scratch.roots()) take(checkRequiredFields(*root, file->file()));
    }
    // Templates a scene does not place stand on their own values (the level build, pools, drops).
    Engine engine;
    for (const std::string& name : Templates::names()) {
        // A template may leave a required field for the scene to fill. Checked alone it would be
        // reported although the scene sets the field, so templates named by a scene are judged
        // only as built there.
        if (usedByScenes.count(name)) continue;
        const Template* t = Templates::get(name);
        if (!t || !t->ok()) continue;  // the template check lists those
        SceneObject& root = engine.instantiate([&](SceneObject& o) {
            // Problems met while building go into this local collector and are dropped with it;
            // this check reports empty fields only.
            AssetProblems ignored(t->file());
            t->buildInto(o, ignored);
            // Switched off while still under construction; checkRequiredFields covers inactive
            // objects too, so the result is the same.
            o.setActive(false);
        });
        take(checkRequiredFields(root, t->file()));
        // The problem lines are copied strings by now, so the tree can go before the next template
        // is built.
        engine.destroyImmediate(root);
    }
    return problems;
}

}  // namespace

void addRequiredFieldChecks(AppContext&) {
    static bool added = false;  // start-up may run more than once in one process (tests)
    if (added) return;
    added = true;
    AssetCheck::add("required fields", checkAllRequiredFields);
}

std::vector<std::string> checkRequiredFields(SceneObject& root, std::string_view where) {
    std::vector<std::string> problems;
    root.visit([&](SceneObject& o) {
        for (auto& c : o.components()) {
            // Components that do not also derive from FieldUser declare no needs and are passed
            // over.
            auto* user = dynamic_cast<const FieldUser*>(c.get());
            if (!user) continue;
            std::vector<std::string_view> wanted = user->requiredFields();
            EmptyFieldFinder finder(wanted);
            c->describe(finder);
            // Lines follow the order in which describe names the fields, not the order of
            // requiredFields.
            for (const std::string& field : finder.empty)
                problems.push_back(std::string(where) + ": " + objectPath(o) + ": " +
                                   c->typeName() + "." + field + " is empty (the game needs it)");
        }
        return true;
    });
    return problems;
}

}  // namespace gunline
