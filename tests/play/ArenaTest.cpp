// Boss arena entries: which way the hero leaves the trigger, the wall, the camera's move and
// zoom, the boss's wake-up, and an arena with no boss waiting.

#include <cmath>

#include "RailFixture.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class Arena : public RailTest {
  protected:
    /// Hero at x 0 running right through an entry at x 5; "Lock (1)" `lockGap` right of it.
    void layOut(float lockGap, bool withBoss = true) {
        hero = &makeHero({0, 0});
        rail = &makeRail({0, 0});
        entry = &makeArena({5, 0});
        makeMarker("Lock (1)", {5 + lockGap, 0});
        if (withBoss) boss = &makeBoss({5 + lockGap / 2, 3});
        makeGround({5 + lockGap / 2, -2.5f}, {40, 1});
        begin();
    }
    /// Runs through the entry and on for `s` seconds, then stops the hero.
    void crossAndWait(double s) {
        run(1);
        seconds(1.2);
        run(0);
        seconds(s);
    }
    Camera& camera() { return *rail->object().getComponent<Camera>(); }

    IamCheckFightBoss* entry = nullptr;
    SceneObject* boss = nullptr;
};

TEST_F(Arena, FramesAnArenaAndOnlyThenWakesTheBoss) {
    layOut(20.5f);
    run(1);
    seconds(1.2);
    run(0);
    EXPECT_TRUE(IamCheckFightBoss::isChecked);
    EXPECT_FALSE(entry->boxCollider->isTrigger());  // a wall behind the hero now
    // Saved where the hero cleared the trigger: both half a unit wide about x 5.
    EXPECT_NEAR(hero->PosCheckFightBoss.x, 6.2f, 0.2f);
    EXPECT_TRUE(hero->isAtkBoss);
    EXPECT_NEAR(entry->distanceView, 20, 1e-4);
    EXPECT_TRUE(rail->isAttackBoss);
    EXPECT_FALSE(boss->activeSelf());

    seconds(2);
    EXPECT_NEAR(camera().transform().position().x, 5 + 10, 1e-3);
    // Floor top at y −2: the view's centre sits 1.8 below it, raised by half the arena's height.
    const float a = 20 * 5 / 17.7778f;
    EXPECT_NEAR(camera().transform().position().y, -2 - 1.8f + a, 1e-3);

    seconds(4);
    EXPECT_TRUE(boss->activeSelf());
    EXPECT_EQ(boss->getComponent<BossProbe>()->activeBoss, 1);
    EXPECT_NEAR(camera().orthographicSize, 20 * 5 / 17.7778f, 0.1f + 1e-3f);

    // The rail stays off: the hero running back does not move the camera.
    Vec3 held = camera().transform().position();
    run(-1);
    seconds(0.5);
    EXPECT_EQ(camera().transform().position(), held);
}

TEST_F(Arena, BackingOutToTheLeftStartsNothing) {
    layOut(20.5f);
    run(1);
    ASSERT_TRUE(
        until([&] { return hero->transform().position().x >= 5; }, 2));  // inside the trigger
    run(-1);
    seconds(1);
    EXPECT_FALSE(IamCheckFightBoss::isChecked);
    EXPECT_TRUE(entry->boxCollider->isTrigger());
    EXPECT_FALSE(hero->isAtkBoss);
    EXPECT_FALSE(rail->isAttackBoss);
}

struct ZoomCase {
    float lockGap;  ///< "Lock (1)" right of the entry
    float size;     ///< orthographic size the zoom settles at
};

class ArenaZoom : public Arena, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ArenaZoom, StaysWithinItsLimits) {
    layOut(GetParam().lockGap);
    crossAndWait(12);
    EXPECT_TRUE(boss->activeSelf());
    EXPECT_NEAR(camera().orthographicSize, GetParam().size, 0.1f + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaZoom,
                         ::testing::Values(ZoomCase{60.5f, 7.2f}, ZoomCase{5.5f, 4.5f},
                                           ZoomCase{20.5f, 20 * 5 / 17.7778f}));

TEST_F(Arena, WithoutAWaitingBossTheWallStillClosesAndTheRailFollows) {
    layOut(20.5f, false);
    crossAndWait(0.1);
    EXPECT_TRUE(IamCheckFightBoss::isChecked);
    EXPECT_FALSE(entry->boxCollider->isTrigger());
    EXPECT_FALSE(rail->isAttackBoss);
    const float before = camera().transform().position().x;
    run(1);
    seconds(1);
    EXPECT_GT(camera().transform().position().x, before + 2);
}

TEST_F(Arena, TheSpecialEntryPlacesTheCameraByItsOwnHeight) {
    hero = &makeHero({0, 4});
    rail = &makeRail({0, 4});
    SceneObject& o = engine.createObject("Arena Entry");
    o.transform().setPosition({5, 4, 0});
    auto& box = o.addComponent<BoxCollider>();
    box.setSize({1, 10});
    box.setTrigger(true);
    o.addComponent<IamCheckFightBossSpecial>();
    makeMarker("Lock (1)", {25.5f, 0});
    boss = &makeBoss({15, 30});  // nothing under it for the rays
    begin();
    crossAndWait(2);
    EXPECT_NEAR(camera().transform().position().y, 20 * 5 / 17.7778f + 4, 1e-3);
}

}  // namespace
