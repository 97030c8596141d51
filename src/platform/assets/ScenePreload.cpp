/*
 * Works out which assets a built scene names and prepares the steps that load them ahead of use. A
 * visitor passed through each component's describe gathers the references, and preloadSteps turns
 * those not yet cached into pairs of functions. The first function reads into a holder shared with
 * the second, which puts the result into the cache. Read failures are swallowed here, since the
 * first real use of the asset reports them.
 */
#include "platform/assets/ScenePreload.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/anim/SkeletonData.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/assets/Templates.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace gunline {

namespace {

// Gathers asset names by posing as a field reader: describe offers it every field, and the
// overrides here pick out asset names and descend into lists and records.
class AssetCollector final : public FieldSkipper {
  public:
    explicit AssetCollector(std::vector<AssetRef>& out) : out_(out) {}
    void add(AssetKind kind, const std::string& name) {
        if (name.empty()) return;
        AssetRef r{kind, name};
        // Kind and name are compared together, so a sound and a template both called "hit" are two
        // entries. The linear search keeps the order of first meeting.
        if (std::find(out_.begin(), out_.end(), r) == out_.end()) out_.push_back(std::move(r));
    }
    void visit(const char*, AssetName& v) override {
        // The kinds kept are the ones preloadSteps has a case for; a new kind needs adding in both
        // places.
        if (v.kind == AssetKind::Skeleton || v.kind == AssetKind::Sound ||
            v.kind == AssetKind::Template)
            add(v.kind, v.name);
    }
    void visitList(const char*, ListAccess& list) override {
        // Elements come back to this same visitor, so names inside lists of records are found at
        // any nesting.
        for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, *this);
    }
    void visitRecord(const char*, Record& r) override { r.describe(*this); }

  private:
    std::vector<AssetRef>& out_;
};

// Gives nothing both for a file that cannot be opened and for one that is not valid JSON; callers
// cannot tell the two apart.
std::optional<nlohmann::json> readJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

LoadStep skeletonStep(const std::string& name) {
    // Two pointers deep on purpose: each lambda copies its captures, so the outer pointer gives
    // both the same slot. The work fills the slot and the finish reads it.
    auto result = std::make_shared<std::shared_ptr<const SkeletonData>>();
    std::string path = assetPath("skeletons/" + name + ".json");
    return {[result, path, name] {
                try {
                    *result = SkeletonData::loadFile(path, name);
                } catch (const std::exception&) {
                    // Its first use reports the fault.
                }
            },
            [result, name] { SkeletonData::install(name, *result); }};
}

LoadStep soundStep(const std::string& name, const std::string& path) {
    auto result = std::make_shared<std::shared_ptr<const AudioClip>>();
    return {[result, path, name] {
                try {
                    // Both the definition's reading and the rendering of its samples belong to the
                    // work half, leaving only the install to the finish.
                    SynthDefinition def = SynthDefinition::load(path);
                    *result =
                        std::make_shared<AudioClip>(name, renderSynth(def, AudioClip::kSampleRate));
                } catch (const std::exception&) {
                }
            },
            [result] { AudioClip::install(*result); }};
}

/// The skeletons a template's own objects animate ("skeletonName" of a SkeletonAnimation),
/// each once.
void skeletonsNamedIn(const nlohmann::json& node, std::vector<std::string>& out, int depth = 0) {
    // This walks the raw document, before parseNode has checked its nesting, so it needs a depth
    // limit of its own.
    if (!node.is_object() || depth > kMaxTemplateDepth) return;
    if (auto components = node.find("components");
        components != node.end() && components->is_array())
        for (const nlohmann::json& c : *components) {
            if (!c.is_object() || c.value("type", std::string()) != "SkeletonAnimation") continue;
            auto name = c.find("skeletonName");
            if (name == c.end() || !name->is_string()) continue;
            const std::string& n = name->get_ref<const std::string&>();
            if (!n.empty() && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
        }
    // Only nested children are followed. Skeletons that come in through a child's "template" or
    // through "overrides" are not collected.
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children) skeletonsNamedIn(child, out, depth + 1);
}

/// Reads the template's document and the skeletons it animates, so that neither is read when
/// the template is first made.
LoadStep templateStep(const std::string& name, const std::string& path) {
    // Filled by the work and emptied by the finish. The finish moves the contents out, so it can
    // be run usefully only once.
    struct Read {
        std::optional<nlohmann::json> document;
        std::vector<std::pair<std::string, std::shared_ptr<const SkeletonData>>> skeletons;
    };
    auto read = std::make_shared<Read>();
    const std::string skeletonFolder = assetPath("skeletons/");
    return {[read, path, skeletonFolder] {
                read->document = readJson(path);
                // Leaves both members empty, which makes the finish do nothing.
                if (!read->document) return;
                std::vector<std::string> names;
                skeletonsNamedIn(*read->document, names);
                for (const std::string& n : names) {
                    // The try sits inside the loop so that one unreadable skeleton does not lose
                    // the others.
                    try {
                        read->skeletons.emplace_back(
                            n, SkeletonData::loadFile(skeletonFolder + n + ".json", n));
                    } catch (const std::exception&) {
                        // Its first use reports the fault.
                    }
                }
            },
            [read, name] {
                if (read->document) Templates::adopt(name, std::move(*read->document));
                for (auto& [n, data] : read->skeletons)
                    if (!SkeletonData::cached(n)) SkeletonData::install(n, std::move(data));
            }};
}

}  // namespace

// Sees the field values as they stand, so the scene's fields must have been read already. Names
// brought in by template instances count too, since their objects are in the tree.
std::vector<AssetRef> collectAssetRefs(const Scene& scene) {
    std::vector<AssetRef> out;
    AssetCollector collect(out);
    for (const auto& root : scene.roots())
        root->visit([&](SceneObject& o) {
            for (const auto& c : o.components()) c->describe(collect);
            return true;
        });
    return out;
}

std::vector<LoadStep> preloadSteps(const std::vector<AssetRef>& assets) {
    std::vector<LoadStep> steps;
    // Passing an error code makes exists return false on a file system error instead of throwing,
    // so such an asset simply gets no step.
    std::error_code ec;
    for (const AssetRef& a : assets) {
        switch (a.kind) {
            case AssetKind::Skeleton:
                if (!SkeletonData::cached(a.name)) steps.push_back(skeletonStep(a.name));
                break;
            case AssetKind::Sound: {
                // Synth definitions only: other formats decode through the audio device's mixer.
                std::string path = assetPath("sounds/" + a.name + ".json");
                if (!AudioClip::cached(a.name) && std::filesystem::exists(path, ec))
                    steps.push_back(soundStep(a.name, path));
                break;
            }
            case AssetKind::Template: {
                std::string path = assetPath("templates/" + a.name + ".json");
                if (!Templates::cached(a.name) && std::filesystem::exists(path, ec))
                    steps.push_back(templateStep(a.name, path));
                break;
            }
            default:
                break;
        }
    }
    return steps;
}

}  // namespace gunline
