#include "platform/assets/Template.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace gunline {

using nlohmann::json;

SceneObject* findInsideTree(SceneObject& root, std::string_view path) {
    if (path == ".") return &root;
    if (path.empty()) return nullptr;
    return root.findChild(path);
}

std::unique_ptr<Template> Template::load(const std::string& path, std::string name) {
    std::unique_ptr<Template> t(new Template(std::move(name), displayPath(path)));
    try {
        t->document_ = parseJson(readContentFile(path, t->file()), t->file());
    } catch (const ContentError& e) {
        // The message names the file and the place already.
        t->problems_.messages.push_back(e.what());
        return t;
    }
    t->parse();
    return t;
}

std::unique_ptr<Template> Template::fromJson(json document, std::string file, std::string name) {
    std::unique_ptr<Template> t(new Template(std::move(name), std::move(file)));
    t->document_ = std::move(document);
    t->parse();
    return t;
}

void Template::parse() {
    try {
        parseAndCheck();
    } catch (const std::exception& e) {
        // The checks above name every fault they know; anything else still names the file.
        problems_.add("", std::string("cannot be read: ") + jsonWhat(e));
    }
}

void Template::parseAndCheck() {
    root_ = parseTemplateNode(document_, "", problems_);
    // One trial build, never woken, finds what only a built tree shows: field types,
    // reference paths, overrides of missing components.
    Scene scratch("(template check)", -1);
    scratch.setBuilding(true);
    SceneObject& root = scratch.createObject(name_);
    FieldJsonReader::Options options;
    options.checkAssetNames = true;
    buildInto(root, problems_, options);
    templateNames_ = templateNamesIn(root);
}

namespace {

class TemplateNameCollector final : public FieldSkipper {
  public:
    explicit TemplateNameCollector(std::vector<std::string>& out) : out_(out) {}
    using FieldSkipper::visit;
    void visit(const char*, AssetName& v) override {
        if (v.kind == AssetKind::Template && !v.name.empty() &&
            std::find(out_.begin(), out_.end(), v.name) == out_.end())
            out_.push_back(v.name);
    }
    void visitList(const char*, ListAccess& list) override {
        for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, *this);
    }
    void visitRecord(const char*, Record& r) override { r.describe(*this); }

  private:
    std::vector<std::string>& out_;
};

}  // namespace

std::vector<std::string> templateNamesIn(SceneObject& root) {
    std::vector<std::string> names;
    TemplateNameCollector collect(names);
    root.visit([&](SceneObject& o) {
        for (auto& c : o.components()) c->describe(collect);
        return true;
    });
    return names;
}

void Template::buildInto(SceneObject& root, AssetProblems& problems,
                         const FieldJsonReader::Options& options) const {
    TemplateBuilder builder(problems, options);
    builder.build(root_, root);
    // A template built on another one is still called by its own name unless it says otherwise.
    if (!root_.name) root.setName(name_);
    builder.readFields([&root](std::string_view path) { return findInsideTree(root, path); });
}

SceneObject& Template::instantiate(Engine& engine, Vec3 position, float rotationZ,
                                   SceneObject* parent) const {
    if (!ok()) {
        AssetProblems p(problems_);
        p.raise();
    }
    AssetProblems problems(file());
    SceneObject& o = engine.instantiate([&](SceneObject& root) { buildInto(root, problems); },
                                        position, rotationZ, parent);
    // The trial build at load found every problem a build can meet; this one would be new.
    for (const std::string& m : problems.messages) Log::error(m);
    return o;
}

SceneObject& Template::instantiate(Vec3 position, float rotationZ, SceneObject* parent) const {
    return instantiate(*Engine::current(), position, rotationZ, parent);
}

std::string Template::rootTag() const {
    if (root_.tag) return *root_.tag;
    if (root_.instanceOf) return root_.instanceOf->rootTag();
    return "Untagged";
}

}  // namespace gunline
