// The opening cut scene's panels as the scene file gives them: each panel the manager plays
// has a skeleton with its animation, a few seconds long.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/SkeletonData.h"

using namespace gunline;
using nlohmann::json;

namespace {

/// The root object or descendant at a slash path among the scene's objects.
const json* findNode(const json& objects, const std::string& path) {
    const json* list = &objects;
    size_t start = 0;
    // Each pass resolves one segment of the path. For "A/B" the first pass takes "A" (slash at 1),
    // moves the list to A's children and sets start to 2. The second finds no further slash, takes
    // "B" and returns it.
    for (;;) {
        size_t slash = path.find('/', start);
        std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const json* found = nullptr;
        // The loop runs on after a match, so among siblings of the same name the last one wins. An
        // object without a name reads as "".
        for (const json& o : *list)
            if (o.value("name", "") == name) found = &o;
        if (!found || slash == std::string::npos) return found;
        // at() throws if the node has no "children" key, so a path that goes on below such a node
        // ends in an exception and not in null.
        list = &found->at("children");
        start = slash + 1;
    }
}

// Returns the first component of the type, or null if there is none. A node without a "components"
// key makes at() throw.
const json* componentOf(const json& node, const std::string& type) {
    for (const json& c : node.at("components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

TEST(CutScenePanels, EachPanelPlaysItsOwnAnimationForAFewSeconds) {
    std::ifstream in(std::string(GUNLINE_SOURCE_ASSETS) + "/scenes/CutScene.json");
    // The pointers from findNode and componentOf point into this document, so it has to outlive
    // them and stay unmodified while they are used.
    json scene = json::parse(in);
    const json* manager = findNode(scene["objects"], "CutSceneManager");
    ASSERT_NE(manager, nullptr);
    const json* fields = componentOf(*manager, "CutSceneManager");
    ASSERT_NE(fields, nullptr);
    struct Panel {
        const char* field;
        const char* animation;
        bool shownAtStart;
    };
    for (const Panel& p : {Panel{"cutScene1", "scene1", true}, Panel{"cutScene2", "scene2", false},
                           Panel{"cutScene3", "animation", false}}) {
        SCOPED_TRACE(p.field);
        // The manager's field holds the panel's slash path as a string, which is looked up from
        // the root objects again.
        const json* panel = findNode(scene["objects"], fields->at(p.field).get<std::string>());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->value("active", true), p.shownAtStart);
        const json* skeleton = componentOf(*panel, "SkeletonAnimation");
        ASSERT_NE(skeleton, nullptr);
        auto data = SkeletonData::load(skeleton->at("skeletonName").get<std::string>());
        const Animation* a = data->findAnimation(p.animation);
        ASSERT_NE(a, nullptr);
        EXPECT_GE(a->duration, 2.5f);
        EXPECT_LE(a->duration, 5.0f);
    }
}

}  // namespace
