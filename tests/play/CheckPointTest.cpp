// The small triggers the hero runs through: revive points, the boss-fight left limit and the
// level-end marker. Each fires once.

#include "RailFixture.h"
#include "play/BossFightCheckpoint.h"
#include "play/CheckPointManager.h"
#include "play/NextLevelCheckpoint.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class CheckPoints : public RailTest {
  protected:
    // The box is 1 wide, so it starts half a unit before the given x, and 10 high, so a hero
    // running by at these heights meets it. The position is set in world units even when there is
    // a parent.
    template <class T>
    SceneObject& trigger(const std::string& name, Vec2 at, SceneObject* parent = nullptr) {
        SceneObject& o = engine.createObject(name, parent);
        o.transform().setPosition({at.x, at.y, 0});
        auto& box = o.addComponent<BoxCollider>();
        box.setSize({1, 10});
        box.setTrigger(true);
        o.addComponent<T>();
        return o;
    }
    /// Runs right through everything, then back left through it again.
    void runThereAndBack() {
        run(1);
        seconds(2);
        run(-1);
        seconds(2);
        run(0);
    }
};

TEST_F(CheckPoints, ARevivePointIsRecordedOnceAboveTheCrossing) {
    hero = &makeHero({0, 1});
    rail = &makeRail({0, 1});
    SceneObject& point = trigger<CheckPointManager>("CheckPoint", {5, 1});
    begin();
    runThereAndBack();
    ASSERT_EQ(hero->ListCurrentCheckPoints.size(), 1u);
    // The crossing is noted where the hero meets the box's left edge, 5 - 0.5 = 4.5, not at its
    // centre. The recorded height of 9 is 8 above the height of 1 at which the hero and the
    // trigger were placed.
    EXPECT_NEAR(hero->ListCurrentCheckPoints[0].x, 4.5f, 0.3f);
    EXPECT_FLOAT_EQ(hero->ListCurrentCheckPoints[0].y, 9);
    EXPECT_FALSE(point.getComponent<BoxCollider>()->enabled());
}

TEST_F(CheckPoints, ABossFightCheckpointMovesTheLeftLimitToItsLocalX) {
    hero = &makeHero({0, 0});
    rail = &makeRail({0, 0});
    SceneObject& group = engine.createObject("Segment");
    group.transform().setPosition({2, 0, 0});
    // World x 8 under a parent at x 2 keeps the two readings apart: a limit taken from the world
    // position would be 8.
    trigger<BossFightCheckpoint>("BossFight", {8, 0}, &group);  // local x 6
    begin();
    runThereAndBack();
    EXPECT_FLOAT_EQ(SmoothPoint::XMin, 6);
    // The run back to the left ends 0.29 right of the new limit; without the limit the rail would
    // have gone on towards its start at 0.
    EXPECT_NEAR(rail->transform().position().x, 6.29f, 1e-4);
}

TEST_F(CheckPoints, OnlyTheHeroSetsThemOff) {
    rail = &makeRail({0, 0});
    SceneObject& point = trigger<CheckPointManager>("CheckPoint", {5, 0});
    trigger<NextLevelCheckpoint>("NextLevel", {5, 0});
    SceneObject& crate = engine.createObject("Crate");
    crate.addComponent<BoxCollider>();
    crate.addComponent<RigidBody>().setGravityScale(0);
    // At 9 units a second for 1.5 seconds the crate covers 13.5 units and passes both triggers at
    // x 5. Gravity is off so that it doesn't fall below them.
    crate.getComponent<RigidBody>()->setVelocity({9, 0});
    begin();
    seconds(1.5);
    EXPECT_TRUE(point.getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(DataGameGlobal::IDLevel, 1);
}

TEST_F(CheckPoints, TheLevelEndMarkerMovesTheLevelOn) {
    hero = &makeHero({0, 0});
    rail = &makeRail({0, 0});
    trigger<NextLevelCheckpoint>("NextLevel", {5, 0});
    // Starting from 7 makes the step to 8 distinct from the level 1 that the test above finds
    // without setting any.
    DataGameGlobal::IDLevel = 7;
    begin();
    run(1);
    seconds(1.5);
    EXPECT_EQ(DataGameGlobal::IDLevel, 8);
    run(-1);  // back over it and on again: still one level on
    seconds(1.5);
    run(1);
    seconds(1.5);
    EXPECT_EQ(DataGameGlobal::IDLevel, 8);
}

}  // namespace
