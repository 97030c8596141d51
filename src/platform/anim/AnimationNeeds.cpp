/*
 * Checks animation and event names against skeleton data and collects each problem as a line of
 * text instead of stopping at the first. checkSkeletonUsers walks an object tree, gets the
 * skeleton of each AnimationUser through skeletonFor, loads its data and passes it to
 * checkAnimationNeeds. checkAllSkeletons stands apart and only tries to load the files. An empty
 * result means that no problem was found.
 */
#include "platform/anim/AnimationNeeds.h"

#include <algorithm>
#include <filesystem>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneObject.h"

namespace gunline {

std::vector<std::string> checkAnimationNeeds(const AnimationNeeds& needs,
                                             const SkeletonData& skeleton, std::string_view who) {
    std::vector<std::string> problems;
    const std::string head = std::string(who) + ": skeleton \"" + skeleton.name + "\" has no ";
    for (const std::string& a : needs.animations)
        if (!skeleton.findAnimation(a)) problems.push_back(head + "animation \"" + a + "\"");
    for (const std::string& e : needs.events) {
        // Being listed in the skeleton's events is not enough: an event that no animation keys
        // would leave its behaviour waiting for good.
        bool keyed =
            std::any_of(skeleton.animations.begin(), skeleton.animations.end(),
                        [&](const Animation& a) { return a.hasEvent(e, skeleton.events); });
        if (!keyed) problems.push_back(head + "event \"" + e + "\" in any animation");
    }
    return problems;
}

SkeletonAnimation* skeletonFor(SceneObject& object) {
    if (auto* s = object.getComponent<SkeletonAnimation>()) return s;
    if (auto* s = object.getComponentInChildren<SkeletonAnimation>(true)) return s;
    // Goes from the nearest parent up and looks only at the parents themselves, not at their other
    // children.
    for (SceneObject* p = object.parent(); p; p = p->parent())
        if (auto* s = p->getComponent<SkeletonAnimation>()) return s;
    return nullptr;
}

std::vector<std::string> checkSkeletonUsers(SceneObject& root, std::string_view where) {
    std::vector<std::string> problems;
    root.visit([&](SceneObject& o) {
        for (auto& c : o.components()) {
            // AnimationUser is a base beside Behaviour, not above it, so a dynamic_cast is needed
            // to find it from the component.
            auto* user = dynamic_cast<const AnimationUser*>(c.get());
            if (!user) continue;
            const std::string who = std::string(where) + ": " + o.name() + ": " + c->typeName();
            SkeletonAnimation* s = skeletonFor(o);
            // A missing skeleton, like a failed load below, skips just this component, so the rest
            // of the tree is still checked.
            if (!s || s->skeletonName.empty()) {
                problems.push_back(who + ": no skeleton to play its animations on");
                continue;
            }
            std::shared_ptr<const SkeletonData> data;
            try {
                data = SkeletonData::load(s->skeletonName.name);
            } catch (const SkeletonError& e) {
                problems.push_back(who + ": " + e.what());
                continue;
            }
            for (auto& p : checkAnimationNeeds(user->requiredAnimations(), *data, who))
                problems.push_back(p);
        }
        return true;
    });
    return problems;
}

std::vector<std::string> checkAllSkeletons() {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    const fs::path dir = assetPath("skeletons");
    std::error_code ec;
    // A missing folder gives an empty list, not a problem line.
    if (!fs::is_directory(dir, ec)) return problems;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified; sorting keeps the report in the same order on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        try {
            // Loaded only to see whether it throws; the result is dropped. The stem is the
            // skeleton's name, so "Sniper.json" loads as "Sniper".
            SkeletonData::loadFile(f.string(), f.stem().string());
        } catch (const SkeletonError& e) {
            problems.push_back(e.what());
        }
    }
    return problems;
}

}  // namespace gunline
