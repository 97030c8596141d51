// The flying ambush: two flyers behind the hero, placed from the trigger's world position
// under a shifted level, once, each gone after 10 s.

#include "TrapsFixture.h"
#include "objects/CheckpointFly01.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class Ambush : public TrapsTest {};

TEST_F(Ambush, TwoFlyersComeInBehindTheHeroOnceAndGoAfterTenSeconds) {
    SceneObject& level = engine.createObject("Level");
    level.transform().setPosition({-8.5f, 0, 0});  // the level build's shift
    SceneObject& trigger = spawn("CheckpointFly01", {20, 6, 0});
    trigger.transform().setParent(&level.transform(), true);
    trigger.transform().setPosition({20, 6, 0});
    ASSERT_EQ(trigger.getComponent<CheckpointFly01>()->Fly01.name, "Fly01");
    SceneObject& h = hero({20, 3}, 0);
    step();
    std::vector<SceneObject*> flyers = live("Fly01");
    ASSERT_EQ(flyers.size(), 2u);
    // Where they came in, at 10 units behind the trigger's world x in all (x − 8 and the flyers'
    // first step), 2 above and 4 below it.
    float ys[2] = {flyers[0]->transform().position().y, flyers[1]->transform().position().y};
    EXPECT_NEAR(std::max(ys[0], ys[1]), 6 + 2, 0.3f);
    EXPECT_NEAR(std::min(ys[0], ys[1]), 6 - 4, 0.3f);
    for (SceneObject* f : flyers) {
        EXPECT_NEAR(f->transform().position().x, 20 - 8, 0.5f) << "the world x, not the local";
        EXPECT_FLOAT_EQ(f->transform().position().z, CheckpointFly01::kZ);
    }
    // Out and in again: no second ambush.
    h.transform().setPosition({30, 3, 0});
    step(2);
    h.transform().setPosition({20, 3, 0});
    step(2);
    EXPECT_EQ(live("Fly01").size(), 2u) << "once";
    seconds(10);
    EXPECT_TRUE(live("Fly01").empty()) << "each gone after 10 s";
}

}  // namespace
