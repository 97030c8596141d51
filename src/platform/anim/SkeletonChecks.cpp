// What --check-assets proves about skeletons: every skeleton file loads, every skeleton name a
// field gives exists, and every behaviour that plays animations finds each animation and event
// it declares on the skeleton its template gives it.

#include <filesystem>

#include "platform/anim/AnimationNeeds.h"
#include "platform/anim/SkeletonData.h"
#include "platform/app/Startup.h"
#include "platform/assets/AssetCheck.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneObject.h"

namespace gunline {
namespace {

std::vector<std::string> checkTemplateUsers() {
    std::vector<std::string> problems;
    // An engine of its own: the trees are built switched off (no Awake) and go with it.
    Engine engine;
    for (const std::string& name : Templates::names()) {
        const Template* t = Templates::read(name);
        if (!t || !t->ok()) continue;  // the template check lists those
        SceneObject& root = engine.instantiate([&](SceneObject& o) {
            AssetProblems ignored(t->file());
            t->buildInto(o, ignored);
            o.setActive(false);
        });
        for (std::string& p : checkSkeletonUsers(root, t->file())) problems.push_back(std::move(p));
        engine.destroyImmediate(root);
    }
    return problems;
}

}  // namespace

void addSkeletonChecks(AppContext&) {
    static bool added = false;  // start-up may run more than once in one process (tests)
    if (added) return;
    added = true;
    AssetCheck::addNameCheck(AssetKind::Skeleton, [](const std::string& name) {
        std::error_code ec;
        return std::filesystem::is_regular_file(assetPath("skeletons/" + name + ".json"), ec);
    });
    AssetCheck::add("skeletons", checkAllSkeletons);
    AssetCheck::add("animations of skeleton users", checkTemplateUsers);
}
}  // namespace gunline
