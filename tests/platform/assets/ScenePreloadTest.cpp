// A scene's preparation: the templates it names are read with the skeletons they animate, and
// nothing is read twice.

#include <gtest/gtest.h>

#include "platform/anim/SkeletonData.h"
#include "platform/assets/ScenePreload.h"
#include "platform/assets/Templates.h"
#include "platform/core/Paths.h"

using namespace gunline;

namespace {

// Plans the loading of a template, runs the plan and checks what the caches hold afterwards. Both
// caches are shared by the whole process, so they are emptied before and after each test;
// otherwise an earlier read would make the plan empty.
class Preparation : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = assetsRoot();
        setAssetsRoot(GUNLINE_TEST_FIXTURES);
        Templates::clear();
        SkeletonData::clearCache();
    }
    void TearDown() override {
        Templates::clear();
        SkeletonData::clearCache();
        setAssetsRoot(saved_);
    }
    // Completes each step, work before finish, before the next one starts.
    static void run(std::vector<LoadStep> steps) {
        for (LoadStep& s : steps) {
            s.work();
            s.finish();
        }
    }
    std::string saved_;
};

TEST_F(Preparation, ATemplateIsReadWithTheSkeletonsItAnimates) {
    const std::vector<AssetRef> refs = {{AssetKind::Template, "Probe Animated"}};
    std::vector<LoadStep> steps = preloadSteps(refs);
    // The skeleton gets no step of its own; it is read within the template's step.
    ASSERT_EQ(steps.size(), 1u);
    // Making the plan has not read the skeleton yet; that happens when the steps run.
    EXPECT_FALSE(SkeletonData::cached("soldier"));
    run(std::move(steps));
    EXPECT_TRUE(Templates::cached("Probe Animated"));
    EXPECT_TRUE(SkeletonData::cached("soldier"));
    EXPECT_TRUE(preloadSteps(refs).empty()) << "what is read already is not read again";
}

}  // namespace
