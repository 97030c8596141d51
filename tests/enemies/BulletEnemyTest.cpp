// The enemy bullet's range, lifetime and first touch, and the burst emitter's fan.

#include "enemies/BulletEnemy.h"
#include "enemies/EnemyFixture.h"
#include "enemies/RosyBullet.h"

namespace gunline::testing {

using EnemyBullet = EnemyTest;

TEST_F(EnemyBullet, FliesItsRangeThenGoes) {
    struct Case {
        float range;
        double life;  // s at 10 units/s
    };
    // Lifetime is range over speed: 5 / 10 = 0.5 s and 10.6 / 10 = 1.06 s. The bullet is looked at
    // about 0.05 s before and after that moment, which leaves room for whole frames.
    for (Case k : {Case{5, 0.5}, Case{10.6f, 1.06}}) {
        SceneObject& b = spawn("BulletEnemy", {0, 10});
        // Taken while the bullet exists, because the plain reference cannot be used once the
        // engine has removed it.
        Ref<SceneObject> ref(&b);
        auto& bullet = *b.getComponent<BulletEnemy>();
        bullet.setVel(10, 0);
        bullet.distance = k.range;
        seconds(k.life - 0.05);
        EXPECT_FALSE(gone(ref)) << k.range;
        seconds(0.1);
        EXPECT_TRUE(gone(ref)) << k.range;
    }
}

TEST_F(EnemyBullet, WithoutAVelocityItLiesStillForTwelveSeconds) {
    SceneObject& b = spawn("BulletEnemy", {0, 10});
    Ref<SceneObject> ref(&b);
    seconds(11.9);
    EXPECT_FALSE(gone(ref));
    EXPECT_NEAR(b.transform().position().x, 0, 1e-4);
    seconds(0.2);
    EXPECT_TRUE(gone(ref));
}

TEST_F(EnemyBullet, IsSpentOnItsFirstTouchAndKillsOnlyAHeroThatCanBeHurt) {
    struct Case {
        const char* heroLayer;
        int deaths;
    };
    for (Case k : {Case{"Player", 1}, Case{"NoDie", 0}}) {
        // The fixture's counter runs on through the loop, so each case starts it from zero.
        heroDeaths = 0;
        placeHero({3, 10}, k.heroLayer);
        SceneObject& b = spawn("BulletEnemy", {0, 10});
        Ref<SceneObject> ref(&b);
        b.getComponent<BulletEnemy>()->setVel(10, 0);
        // In 0.4 s the bullet could cover 4 units, while the near face of a hero 1 wide at x = 3
        // is 2.5 away.
        seconds(0.4);
        EXPECT_TRUE(gone(ref)) << k.heroLayer;
        EXPECT_EQ(heroDeaths, k.deaths) << k.heroLayer;
        // The hero goes before the next case places its own; the frame lets the removal finish.
        engine.destroy(*hero);
        frames(1);
    }
    // Any trigger it can touch spends it, the hero or not.
    SceneObject& zone = block({3, 10}, {1, 4});
    zone.getComponent<BoxCollider>()->setTrigger(true);
    SceneObject& b = spawn("BulletEnemy", {0, 10});
    Ref<SceneObject> ref(&b);
    b.getComponent<BulletEnemy>()->setVel(10, 0);
    seconds(0.4);
    EXPECT_TRUE(gone(ref));
}

TEST(BurstEmitter, FragmentsStepRoundTheCircleInWholeDegrees) {
    // The step is cut to whole degrees before it is multiplied: 360 / 7 gives 51, so fragment 6
    // stands at 6 × 51 = 306, not at 308. A count of 0 yields 0 instead of a division by zero.
    EXPECT_EQ(RosyBullet::FragmentAngle(1, 7), 51);
    EXPECT_EQ(RosyBullet::FragmentAngle(6, 7), 306) << "the last of seven";
    EXPECT_EQ(RosyBullet::FragmentAngle(3, 8), 135);
    EXPECT_EQ(RosyBullet::FragmentAngle(0, 0), 0);
}

}  // namespace gunline::testing
