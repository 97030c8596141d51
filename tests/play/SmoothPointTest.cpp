// The camera rail: look-ahead, the left limit, the right stop, the fresh left limit of a new
// level, and the shake.

#include <cmath>

#include "RailFixture.h"
#include "data/GameSettings.h"
#include "platform/store/Prefs.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Plays a hero and a camera rail frame by frame and compares the camera's x with figures worked
// out from a screen 10 units high and 17.7778 wide. A test places hero and rail, calls begin(),
// then steers with run(), with the facing flags or by moving the hero directly. The limits are
// statics of SmoothPoint, so the order matters: begin() puts XMin back to 0, while XLastObject is
// set ahead of it.
class Rail : public RailTest {};

TEST_F(Rail, MeasuresTheScreenAndLooksAheadWhereTheHeroFaces) {
    hero = &makeHero({30, 0});
    rail = &makeRail({30, 0});
    begin();
    EXPECT_NEAR(rail->widthScreenOnWorld, 17.7778f, 1e-3);
    EXPECT_NEAR(rail->heightScreenOnWorld, 10, 1e-3);

    // The look-ahead is a sixth of the screen width, 17.7778 / 6 = 2.96, so the camera comes to
    // rest at 32.96.
    PlayerController::isRight = DataGameGlobal::IsRight = true;
    seconds(6);
    EXPECT_NEAR(cameraX(), 30 + 17.7778f / 6, 0.02f);

    // Facing left, the look-ahead swaps sides.
    PlayerController::isRight = DataGameGlobal::IsRight = false;
    seconds(6);
    EXPECT_NEAR(cameraX(), 30 - 17.7778f / 6, 0.02f);
}

TEST_F(Rail, WalkingLeftNeverTakesTheCameraLeftOfTheLimit) {
    hero = &makeHero({14, 0});
    rail = &makeRail({14, 0});
    begin();
    // Set after begin(), because starting a level puts XMin back to 0.
    SmoothPoint::XMin = 12;
    run(-1);
    // The lowest x of the whole run is kept, so a dip past the limit in a single frame shows even
    // if the camera comes back.
    float lowest = cameraX();
    for (int i = 0; i < 180; ++i) {
        frames(1);
        lowest = std::min(lowest, cameraX());
    }
    EXPECT_LT(hero->transform().position().x, 0);
    EXPECT_GE(lowest, 12 + SmoothPoint::kLeftMargin - 1e-4f);
    EXPECT_NEAR(cameraX(), 12.29f, 1e-4);
}

TEST_F(Rail, StopsShortOfTheLevelsRightEnd) {
    SmoothPoint::XLastObject = 50;  // "Lock (1)"
    hero = &makeHero({30, 0});
    rail = &makeRail({30, 0});
    begin();
    run(1);
    float highest = 0;
    for (int i = 0; i < 400; ++i) {
        frames(1);
        highest = std::max(highest, cameraX());
    }
    // The hero has run well beyond the end at 50, so only the stop can be holding the camera back.
    EXPECT_GT(hero->transform().position().x, 60);
    EXPECT_NEAR(highest, 50 - 17.7778f / 2 - 0.5f, 1e-3);  // 40.6 on a 17.8-unit-wide screen
    EXPECT_NEAR(cameraX(), 40.61f, 0.01f);
    EXPECT_FLOAT_EQ(rail->transform().position().z, -10);
}

TEST_F(Rail, ANewLevelForgetsTheLastLevelsLeftLimit) {
    SmoothPoint::XMin = 300;  // reached in the previous level's arena
    hero = &makeHero({5, 0});
    rail = &makeRail({5, 0});
    begin();
    EXPECT_EQ(SmoothPoint::XMin, 0);
    // The old limit would hold the camera near 300. Following a hero at 5, it rests at 7.96 or
    // 2.04, depending on the facing.
    seconds(3);
    EXPECT_LT(cameraX(), 10);
}

TEST_F(Rail, StopsFollowingDuringAReviveAndForABoss) {
    hero = &makeHero({10, 0});
    rail = &makeRail({10, 0});
    begin();
    hero->isStopSmooth = true;
    run(1);
    seconds(1);
    EXPECT_NEAR(cameraX(), 10, 1e-4);

    // The flag is cleared first, so the boss lock alone has to hold the camera.
    hero->isStopSmooth = false;
    rail->lockCameraAttackBoss();
    seconds(1);
    EXPECT_NEAR(cameraX(), 10, 1e-4);
}

TEST_F(Rail, ShakesItsRigAndSettlesBack) {
    hero = &makeHero({10, 0});
    rail = &makeRail({10, 0});
    begin();
    Transform& rig = *rail->transform().parent();
    rail->Shake(0.5f);
    float furthest = 0;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        Vec3 p = rig.localPosition();
        float d = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        EXPECT_LE(d, rail->shakeAmount + 1e-4f);
        furthest = std::max(furthest, d);
    }
    EXPECT_GT(furthest, 0.05f);
    // This wait alone is as long as the shake. The rig must then be exactly at its origin, and the
    // time left must stop at 0 and not run below it.
    seconds(0.5);
    EXPECT_EQ(rig.localPosition(), Vec3{});
    EXPECT_EQ(rail->shakeDuration, 0);
}

TEST_F(Rail, TheHerosShakeMessageShakesTheRigForItsTimeUnlessTheSwitchIsOff) {
    Prefs store;
    store.makeCurrent();
    hero = &makeHero({10, 0});
    rail = &makeRail({10, 0});
    begin();
    seconds(10);  // settled on the hero's look-ahead
    Transform& rig = *rail->transform().parent();
    float railX = cameraX();
    hero->shakeCamera(0.5f);
    frames(1);
    EXPECT_GT(rail->shakeDuration, 0.4f);
    EXPECT_NE(rig.localPosition(), Vec3{});
    // One frame and 0.45 s fall just short of the 0.5 s asked for; the next 0.1 s goes past it.
    seconds(0.45);
    EXPECT_NE(rig.localPosition(), Vec3{}) << "still shaking near the end of its time";
    seconds(0.1);
    EXPECT_EQ(rig.localPosition(), Vec3{}) << "back where the rail holds it";
    EXPECT_NEAR(cameraX(), railX, 0.05f);

    // Switched off while the level is running, so the setting has to count when the message
    // arrives, not just at the start.
    GameSettings::SetSwitch(GameSettings::KeyScreenShake, false);
    hero->shakeCamera(0.5f);
    frames(5);
    EXPECT_EQ(rig.localPosition(), Vec3{});
}

TEST_F(Rail, APushedHeroStaysInThePictureWhileFacingLeftAtTheLeftLimit) {
    hero = &makeHero({0.29f, 0});
    rail = &makeRail({0.29f, 0});
    begin();
    PlayerController::isRight = DataGameGlobal::IsRight = false;
    seconds(1);
    ASSERT_NEAR(cameraX(), SmoothPoint::kLeftMargin, 1e-4) << "resting at the left limit";
    // Two troops shove the hero right while it still faces left and the player does nothing.
    float halfWidth = 17.7778f / 2;
    // The 120 pushes of 0.125 carry the hero 15 units, from 0.29 to 15.29. A camera left at the
    // limit would lose it on push 72, when the 9 units covered exceed the half width of 8.89.
    for (int i = 0; i < 120; ++i) {
        Vec3 p = hero->transform().position();
        hero->transform().setPosition({p.x + 0.125f, p.y, p.z});
        frames(1);
        EXPECT_LE(hero->transform().position().x, cameraX() + halfWidth) << "frame " << i;
    }
    ASSERT_NEAR(hero->transform().position().x, 15.29f, 0.05f);
    seconds(6);
    EXPECT_NEAR(cameraX(), 15.29f - 17.7778f / 6, 0.05f) << "following again, looking left";
}

}  // namespace
