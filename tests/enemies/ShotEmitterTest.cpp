// The hero-side shot emitters: each fires once from the hero's muzzle, toward the shooter's
// facing, and goes when it is done.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "enemies/CandyBullet.h"
#include "enemies/EnemyFixture.h"
#include "enemies/Rocket.h"
#include "enemies/RosyBullet.h"
#include "enemies/TrishotBullet.h"
#include "enemies/WolfFangBullet.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "player/BulletController.h"
#include "player/Grenade1.h"
#include "player/Grenade2.h"

namespace gunline::testing {

using ShotEmitter = EnemyTest;

// The rows hold the fan's two rules. Shot 0 goes straight, then odd indexes turn below and even
// ones above, a step further out with each pair. The step is the spread divided by the count: 50 /
// 5 gives 10 degrees, so shot 3 opens the second pair at -20.
TEST(ShotFan, SpreadsAlternatelyBelowAndAboveInEqualSteps) {
    struct Case {
        int count;
        float spread;
        std::vector<float> angles;
    };
    for (const Case& k :
         {Case{3, 30, {0, -10, 10}}, Case{5, 50, {0, -10, 10, -20, 20}}, Case{1, 30, {0}}}) {
        for (int i = 0; i < k.count; ++i)
            EXPECT_FLOAT_EQ(TrishotBullet::FanAngle(i, k.count, k.spread), k.angles[i])
                << k.count << " shots, shot " << i;
    }
}

// Both facings run in one fixture and live() finds whatever is in the scene, so the first pass has
// to wait until its shots are gone before the second one spawns.
TEST_F(ShotEmitter, TrishotFiresItsFanTowardTheShootersFacing) {
    struct Case {
        bool redirect;
        float sign;
    };
    for (Case k : {Case{false, 1}, Case{true, -1}}) {
        DataGameGlobal::IsRedirectBullet = k.redirect;
        placeMuzzle({0, 5});
        Ref<SceneObject> emitter(&spawn("TrishotBulletEmitter", {0, 0}));
        frames(2);
        std::vector<SceneObject*> shots = live("HeroShot");
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_FLOAT_EQ(DataGameGlobal::SpeedBullet, 5);
        const float expected[] = {0, -10, 10};
        for (size_t i = 0; i < shots.size(); ++i) {
            auto& b = *shots[i]->getComponent<BulletController>();
            float theta = expected[i] * kDegToRad;
            // Speed and Angle are the horizontal and vertical parts of a vector of length 3, not a
            // speed and an angle in degrees. For shot 1, at -10 degrees, they are 2.954 and
            // -0.521. Facing left flips the horizontal part alone, so a shot that dips still dips.
            EXPECT_NEAR(b.Speed, k.sign * 3 * std::cos(theta), 1e-4) << i;
            EXPECT_NEAR(b.Angle, 3 * std::sin(theta), 1e-4) << i;
            EXPECT_EQ(shots[i]->transform().localScale().x, k.sign);
            Vec2 v = shots[i]->getComponent<RigidBody>()->velocity();
            EXPECT_NEAR(v.x, k.sign * 15 * std::cos(theta), 1e-3) << "3 × the shared speed 5";
        }
        seconds(1);
        EXPECT_EQ(liveCount("HeroShot"), 0) << "shots go after TimeDestroy";
        EXPECT_TRUE(gone(emitter));
    }
}

TEST_F(ShotEmitter, ATrishotOfNoShotsFiresNothingAndStillGoes) {
    placeMuzzle({0, 5});
    SceneObject& emitter = spawn("TrishotBulletEmitter", {0, 0});
    // Set after the spawn but before the first frame, so the emitter finds zero when it comes to
    // fire.
    emitter.getComponent<TrishotBullet>()->NumBullet = 0;
    Ref<SceneObject> ref(&emitter);
    frames(2);
    EXPECT_EQ(liveCount("HeroShot"), 0);
    seconds(1);
    EXPECT_TRUE(gone(ref));
}

TEST_F(ShotEmitter, BarretFiresAFanThroughItsTrishotAndTakesItAway) {
    placeMuzzle({2, 5});
    Ref<SceneObject> emitter(&spawn("BarretBulletEmitter", {0, 0}));
    frames(2);
    EXPECT_EQ(liveCount("HeroShot"), 3);
    ASSERT_EQ(liveCount("TrishotBulletEmitter"), 1);
    EXPECT_NEAR(live("TrishotBulletEmitter")[0]->transform().position().x, 2, 1e-4)
        << "at the muzzle";
    seconds(0.75);
    EXPECT_EQ(liveCount("TrishotBulletEmitter"), 0);
    EXPECT_TRUE(gone(emitter));
}

TEST_F(ShotEmitter, RocketSlidesThenBlastsBeyondItsEnd) {
    struct Case {
        bool redirect;
        float sign;
    };
    for (Case k : {Case{false, 1}, Case{true, -1}}) {
        DataGameGlobal::IsRedirectBullet = k.redirect;
        placeMuzzle({0, 5});
        Ref<SceneObject> emitter(&spawn("RocketEmitter", {0, 0}));
        const Rocket& r = *emitter->getComponent<Rocket>();
        frames(1);
        ASSERT_EQ(liveCount("RocketShot"), 1);
        Ref<SceneObject> shot(live("RocketShot")[0]);
        EXPECT_EQ(shot->transform().localScale().x, k.sign);
        seconds(0.5 + 0.05);
        EXPECT_NEAR(shot->transform().position().x, k.sign * 6, 1e-3) << "Distance 6 in 0.5 s";
        // The blast point is the end of the slide plus 0.5 in the direction of travel. It is read
        // while the emitter still lives, since r refers to a component inside it.
        EXPECT_NEAR(r.posBullet.x, k.sign * 6.5f, 1e-3) << "bonusX 0.5 beyond";
        EXPECT_EQ(liveCount("explosion1"), 0) << "the blast waits 0.5 s";
        seconds(0.5);
        ASSERT_EQ(liveCount("explosion1"), 1);
        EXPECT_NEAR(live("explosion1")[0]->transform().position().x, k.sign * 6.5f, 1e-3);
        seconds(0.2);
        EXPECT_TRUE(gone(shot)) << "0.7 s after the slide";
        EXPECT_EQ(liveCount("explosion1"), 1);
        seconds(0.5);
        EXPECT_EQ(liveCount("explosion1"), 0) << "the blast lasts 0.7 s";
        seconds(2);
        EXPECT_TRUE(gone(emitter));
        DataGameGlobal::IsRedirectBullet = false;
    }
}

TEST_F(ShotEmitter, RosyBurstsItsFragmentsRoundTheCircleAtTheEndOfItsSlide) {
    placeMuzzle({0, 5});
    SceneObject& emitter = spawn("RosyBulletEmitter", {0, 0});
    auto& rosy = *emitter.getComponent<RosyBullet>();
    rosy.NumBullet = 7;
    frames(1);
    EXPECT_EQ(RosyBullet::Instance, &rosy);
    seconds(rosy.Duration);
    std::vector<SceneObject*> fragments = live("GrenadeFragment");
    ASSERT_EQ(fragments.size(), 7u);
    EXPECT_FLOAT_EQ(DataGameGlobal::SpeedBullet, rosy.SpeedTrishotBullet);
    auto& last = *fragments.back()->getComponent<Grenade2>();
    // Seven fragments are 360 / 7 = 51 whole degrees apart, the remainder dropped, so the last
    // one, index 6, leaves at 6 × 51 = 306. An exact division would put it near 308.6 and miss the
    // tolerance.
    float a = 306 * kDegToRad;
    // Sine goes to Speed and cosine to Angle, the reverse of the trishot fan, which gives about
    // -1.214 and 0.882 here.
    EXPECT_NEAR(last.Speed, 1.5f * std::sin(a), 1e-4);
    EXPECT_NEAR(last.Angle, 1.5f * std::cos(a), 1e-4);
    EXPECT_NEAR(fragments[0]->transform().position().x, 4, 0.05) << "where the shot stopped";
    seconds(rosy.TimeDestroy + 0.05);
    EXPECT_EQ(liveCount("GrenadeFragment"), 0);
    EXPECT_EQ(RosyBullet::Instance, nullptr) << "the emitter went with its fragments";
}

TEST_F(ShotEmitter, TheHerosGrenadeBurstsWithTheLatestRosyOnItsFirstTouch) {
    struct Case {
        const char* tag;
        float burstY;  // an enemy bursts at its centre, the ground where it was touched
    };
    for (Case k : {Case{"Enemy", -0.5f}, Case{"Ground", 0.1f}}) {
        // The block's top is at y = 0 and its centre at -0.5. The grenade starts at 0.5 with
        // radius 0.1, so it touches with its own centre at 0.1. That is the burst height for the
        // ground, while on an enemy the burst moves to -0.5.
        SceneObject& target = block({3, -0.5f}, {2, 1}, k.tag);
        // Without a muzzle the emitter fires nothing of its own, but it is still the latest.
        auto& rosy = *spawn("RosyBulletEmitter", {0, 0}).getComponent<RosyBullet>();
        frames(1);
        ASSERT_EQ(RosyBullet::Instance, &rosy);
        SceneObject& grenade = engine.createObject("Grenade");
        grenade.setLayer(layerIndex("Bullet"));
        grenade.transform().setPosition({3, 0.5f, 0});
        grenade.addComponent<RigidBody>();
        grenade.addComponent<CircleCollider>().setRadius(0.1f);
        grenade.addComponent<Grenade1>();
        Ref<SceneObject> grenadeRef(&grenade);
        // Stops on the frame the fragments appear, before they fly away from the burst point. The
        // limit of 60 frames makes a grenade that doesn't burst fail the count below instead of
        // hanging the test.
        for (int i = 0; i < 60 && liveCount("GrenadeFragment") == 0; ++i) frames(1);
        std::vector<SceneObject*> fragments = live("GrenadeFragment");
        ASSERT_EQ(static_cast<int>(fragments.size()), rosy.NumBullet) << k.tag;
        EXPECT_NEAR(fragments[0]->transform().position().x, 3, 0.05) << k.tag;
        EXPECT_NEAR(fragments[0]->transform().position().y, k.burstY, 0.05) << k.tag;
        seconds(0.1);
        EXPECT_TRUE(gone(grenadeRef)) << k.tag;
        EXPECT_FALSE(target.destroyPending()) << "what it touched stays";
        engine.visitAll([&](SceneObject& o) { engine.destroy(o); });
        frames(1);
    }
}

TEST_F(ShotEmitter, CandyLobsItsShotOverAnArcAndRemovesItAtTheEnd) {
    placeMuzzle({1, 5});
    Ref<SceneObject> emitter(&spawn("CandyBulletEmitter", {0, 0}));
    frames(1);
    ASSERT_EQ(liveCount("HeroShot"), 1);
    Ref<SceneObject> shot(live("HeroShot")[0]);
    float top = 0;
    for (int i = 0; i < 40; ++i) {
        top = std::max(top, shot->transform().position().y);
        frames(1);
    }
    EXPECT_GT(top, 7.5f) << "it rises about 3 units over the muzzle";
    seconds(0.1);
    EXPECT_TRUE(gone(shot)) << "after 0.7 s";
    EXPECT_TRUE(gone(emitter));
    // ArcPoints gives the peak first and the end second. From a muzzle at (1, 5) the peak is at y
    // = 8, and the end is 7.5 / √2 = 5.303 further on, at x = 6.303, back at muzzle height.
    std::array<Vec3, 2> arc = CandyBullet::ArcPoints({1, 5, 0});
    EXPECT_NEAR(arc[1].x, 1 + 7.5f / std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(arc[1].y, 5, 1e-4);
    EXPECT_NEAR(arc[0].y, 8, 1e-4);
}

TEST_F(ShotEmitter, WolfFangLeavesAfterATenthSlidingClimbingGrowingAndFading) {
    struct Case {
        bool right;
        float endX;
    };
    for (Case k : {Case{true, 7}, Case{false, -3}}) {
        DataGameGlobal::IsRight = k.right;
        placeMuzzle({2, 1});
        // The spawn point is far from the muzzle, so x stays 10 until it fires and then runs from
        // 2 to 7 or -3.
        Ref<SceneObject> emitter(&spawn("WolfFangBulletEmitter", {10, 10}));
        auto& wolf = *emitter->getComponent<WolfFangBullet>();
        Transform& fang = *wolf.bullet;
        frames(3);
        EXPECT_NEAR(fang.position().x, 10, 1e-4) << "not yet fired";
        seconds(0.1 + wolf.Duration + 0.05);
        EXPECT_NEAR(fang.position().x, k.endX, 1e-3) << "Distance 5 from the muzzle";
        EXPECT_NEAR(fang.position().y, 2.5f, 1e-3) << "1.5 above the muzzle";
        EXPECT_NEAR(fang.localScale().x, wolf.GrowRate, 1e-4);
        seconds(0.5);
        EXPECT_NEAR(wolf.sprite->color.a, 0, 1e-4) << "faded out in 1 s";
        // The last two waits end on either side of the 2 s lifetime. The time so far includes
        // wolf.Duration, so a different duration shifts both checks.
        seconds(0.65);
        EXPECT_FALSE(gone(emitter));
        seconds(0.1);
        EXPECT_TRUE(gone(emitter)) << "2 s after it was made";
    }
}

TEST_F(ShotEmitter, VincentFiresOneShotAfterATenthTowardTheShootersFacing) {
    struct Case {
        bool redirect;
        float sign;
    };
    for (Case k : {Case{false, 1}, Case{true, -1}}) {
        DataGameGlobal::IsRedirectBullet = k.redirect;
        placeMuzzle({0, 5});
        Ref<SceneObject> emitter(&spawn("VincentBulletEmitter", {0, 0}));
        frames(3);
        EXPECT_EQ(liveCount("HeroShot"), 0) << "waits 0.1 s";
        seconds(0.1);
        ASSERT_EQ(liveCount("HeroShot"), 1);
        SceneObject& shot = *live("HeroShot")[0];
        EXPECT_EQ(shot.transform().localScale().x, k.sign);
        // Its direction factor is the shared speed, which it is multiplied by again.
        EXPECT_NEAR(shot.getComponent<RigidBody>()->velocity().x, k.sign * 9, 1e-3);
        seconds(1);
        EXPECT_EQ(liveCount("HeroShot"), 0);
        EXPECT_TRUE(gone(emitter));
    }
}

TEST_F(ShotEmitter, WithoutAHeroNothingIsFired) {
    for (const char* name : {"TrishotBulletEmitter", "RocketEmitter", "CandyBulletEmitter",
                             "VincentBulletEmitter", "BarretBulletEmitter"})
        spawn(name, {0, 0});
    // Long enough to outlast the 0.1 s that the Vincent emitter waits, so a shot held back by that
    // delay would be seen too.
    seconds(0.3);
    EXPECT_EQ(liveCount("HeroShot") + liveCount("RocketShot"), 0);
}

}  // namespace gunline::testing
