// The level generator: segments of hand-built maps, colour images placed pixel by pixel, the
// colour table and the image checks.

#include "play/LevelGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/TweenSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "play/GameController.h"
#include "play/PlayFixture.h"

using namespace gunline;

namespace {

std::vector<std::string> namesOf(const ObjectList& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r ? r->name() : "<gone>");
    return out;
}

class LevelSegments : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        engine.addSystem(tweens);
        SceneObject& cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 5, -10});
        cam.addComponent<Camera>().orthographicSize = 5;
        generator = &engine.createObject("LevelGenerator").addComponent<LevelGenerator>();
        gc = &engine.createObject("GameController").addComponent<GameController>();
        gc->ListLevel = {{"segments"}};
        gc->rock.name = "rock";
        gc->sniper.name = "sniper";
        gc->box.name = "box";
        DataGameGlobal::IsUserSelectLevel = true;
        DataGameGlobal::IDLevel = 1;
    }
    void TearDown() override {
        engine.removeSystem(tweens);
        PlayFixture::TearDown();
    }

    TweenSystem tweens;
    LevelGenerator* generator = nullptr;
    GameController* gc = nullptr;
};

TEST(LevelSegment, FiftyUnitsASegmentClampedIntoOneToEight) {
    struct Case {
        float x;
        int segment;
    } cases[] = {{-3, 1},     {0, 1},      {49.9f, 1}, {50, 2},
                 {149.5f, 3}, {399.9f, 8}, {400, 8},   {1e9f, 8}};
    for (const Case& c : cases) EXPECT_EQ(LevelGenerator::SegmentOf(c.x), c.segment) << c.x;
}

TEST_F(LevelSegments, AHandBuiltMapListsItsObjectsBySegmentFromItsOwnX) {
    ASSERT_TRUE(gc->CheckLevel());
    EXPECT_NE(gc->offSetX, 0.0f) << "the alignment moved the level; segments go by level x";
    // Centres: snipers at 10.5, 49.5, 50.5, 399.5 and 420.5; the rock at 149.5; the box at
    // 55.5; the anchors at 0.5, 3.5 and 470.5. Replaced placeholders are not listed.
    EXPECT_EQ(namesOf(generator->List1),
              (std::vector<std::string>{"Sniper(Clone)", "Sniper(Clone)", "Backdrop", "Lock0"}));
    EXPECT_EQ(namesOf(generator->List2), (std::vector<std::string>{"Sniper(Clone)", "Box(Clone)"}));
    EXPECT_EQ(namesOf(generator->List3), (std::vector<std::string>{"Rock(Clone)"}));
    EXPECT_TRUE(generator->List4.empty());
    EXPECT_EQ(namesOf(generator->List8),
              (std::vector<std::string>{"Sniper(Clone)", "Sniper(Clone)", "Lock (1)"}))
        << "past 400 units still counts in the last segment";
    EXPECT_EQ(LevelGenerator::IDList, 4);

    ASSERT_EQ(generator->EnemyList.size(), 8u);
    const std::vector<size_t> enemies = {2, 1, 0, 0, 0, 0, 0, 2};
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(generator->EnemyList[s].size(), enemies[s]) << "segment " << s + 1;
    EXPECT_EQ(generator->EnemyList[0][0].get(), generator->List1[0].get());

    // The segment parents are the controller's TotalList; a non-empty segment's parent holds
    // its start, 50 units apart from the level's own origin.
    ASSERT_EQ(gc->TotalList.size(), 8u);
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(gc->TotalList[s - 1].get(), &generator->SegmentParent(s)->object());
    Transform* second = generator->SegmentParent(2);
    ASSERT_EQ(second->childCount(), 1);
    EXPECT_NEAR(second->child(0)->position().x, gc->offSetX + 50, 1e-4f);
    EXPECT_EQ(generator->SegmentParent(4)->childCount(), 0) << "an empty segment has no start";

    gc->HiddenListWhenStartGame();
    EXPECT_TRUE(gc->TotalList[0]->activeSelf());
    EXPECT_FALSE(gc->TotalList[1]->activeSelf());
    EXPECT_TRUE(generator->List2[0]->activeSelf())
        << "a hand-built level's objects stay under their groups";
}

}  // namespace
