// The fortress core from its template: it waits for its arena, fires each band's ring once and in
// order (its weak point shut until the ring has left it), attacks by the hero's zone, drifts
// toward a hero in no zone, and beaten ends the level like every boss.

#include <cmath>
#include <numbers>

#include "BossFixture.h"
#include "bosses/BossManager.h"
#include "objects/LevelLinks.h"
#include "platform/physics/CircleCollider.h"
#include "player/BulletController.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class FortressCore : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        DataGameGlobal::IsCollisionRed = DataGameGlobal::IsCollisionBlue = false;
    }
    void TearDown() override {
        DataGameGlobal::IsCollisionRed = DataGameGlobal::IsCollisionBlue = false;
        BossTest::TearDown();
    }
    /// The core at x 0 (over a floor unless `withFloor` is false, so that no shot is stopped),
    /// the hero at x 12 held in the air, clear of its shots.
    BossManager& wake(bool withFloor = true) {
        if (withFloor) floor(-30, 30);
        placeHero({12, 30});
        SceneObject& o = spawn("BossManager", {0, 0});
        frames(1);
        o.sendMessage("activeBoss");
        boss = o.getComponent<BossManager>();
        return *boss;
    }
    std::vector<SceneObject*> bullets() { return live("BulletBoss40"); }
    void clearBullets() {
        for (SceneObject* b : bullets()) engine.destroy(*b);
        frames(1);
    }
    CircleCollider& weakCollider() { return *boss->weakPoint->getComponent<CircleCollider>(); }
    /// The weak point hit for `amount` and the status checks given time to see it.
    void hitFor(float amount) {
        boss->TakeDame(amount);
        seconds(1.5);
    }
    /// Runs frames until `done` holds, for at most `s` seconds.
    bool until(const std::function<bool()>& done, double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    BossManager* boss = nullptr;
};

TEST_F(FortressCore, WaitsSwitchedOffUntilItsArenaWakesIt) {
    floor(-30, 30);
    placeHero({12, 30});
    SceneObject& o = spawn("BossManager", {0, 0});
    const float x = o.transform().position().x;
    seconds(1);
    EXPECT_FALSE(o.activeSelf()) << "hidden before its arena";
    o.setActive(true);
    o.sendMessage("activeBoss");
    seconds(3);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_GT(o.transform().position().x, x + 0.1f) << "drifting toward the hero in no zone";
    EXPECT_EQ(o.transform().localScale(), (Vec3{-10, 20, 1})) << "faces the hero on its right";
}

TEST_F(FortressCore, EachBandFiresItsRingOnceInOrderAndABigHitSkipsTheRest) {
    wake(false);
    seconds(0.5);
    clearBullets();
    hitFor(35);  // 65: the first band
    EXPECT_EQ(boss->indexHP, 2);
    EXPECT_EQ(bullets().size(), 8u);
    clearBullets();
    hitFor(1);  // 64: still the first band, whose ring is spent
    EXPECT_EQ(boss->indexHP, 2);
    EXPECT_TRUE(bullets().empty());

    hitFor(44);  // 20: past the second band at once, into the third
    EXPECT_EQ(boss->indexHP, 2) << "the second band's ring was skipped, and so every later one";
    EXPECT_TRUE(bullets().empty());
}

TEST_F(FortressCore, TheRingFliesOutEvenlyAndTheWeakPointReopensOnlyOnceItHasLeft) {
    wake(false);
    seconds(0.5);
    clearBullets();
    boss->CurrentHP = 60;
    boss->UpdateHealthBoss();
    EXPECT_FALSE(weakCollider().enabled()) << "shut while the ring fires";
    frames(1);
    std::vector<SceneObject*> ring = bullets();
    ASSERT_EQ(ring.size(), 8u);
    for (size_t i = 0; i < ring.size(); ++i) {
        const float theta = 45.0f * static_cast<float>(i) * std::numbers::pi_v<float> / 180;
        Vec2 v = ring[i]->getComponent<RigidBody>()->velocity();
        EXPECT_NEAR(v.x, 5 * std::sin(theta), 1e-3) << i;
        EXPECT_NEAR(v.y, 5 * std::cos(theta), 1e-3) << i;
    }
    const Vec2 centre = boss->weakPoint->transform().position().xy();
    while (!weakCollider().enabled()) {
        for (SceneObject* b : ring) {
            if (!b->destroyPending()) {
                EXPECT_LT(Vec2::distance(b->transform().position().xy(), centre), 1.5f);
            }
        }
        frames(1);
    }
    const float radius = 0.55f * 1.0f;  // the weak point's circle, its scale undone
    for (SceneObject* b : ring)
        EXPECT_GT(Vec2::distance(b->transform().position().xy(), centre), radius + 0.2f)
            << "every bullet is clear of the weak point before it opens";
}

TEST_F(FortressCore, TheHerosZoneChoosesTheAttack) {
    wake();
    seconds(0.5);
    clearBullets();
    DataGameGlobal::IsCollisionRed = true;
    seconds(1.05);
    std::vector<SceneObject*> tri = bullets();
    ASSERT_GE(tri.size(), 3u);
    tri.resize(3);
    const float degrees[] = {0, 75, 150};
    for (size_t k = 0; k < 3; ++k) {
        const float theta = degrees[k] * std::numbers::pi_v<float> / 180;
        Vec2 v = tri[k]->getComponent<RigidBody>()->velocity();
        EXPECT_NEAR(v.x, 5 * std::sin(theta), 1e-3) << degrees[k];
        EXPECT_NEAR(v.y, 5 * std::cos(theta), 1e-3) << degrees[k];
    }
    DataGameGlobal::IsCollisionRed = false;
    DataGameGlobal::IsCollisionBlue = true;
    seconds(1.1);
    std::vector<SceneObject*> crushers = live("CrusherBoss40");
    ASSERT_FALSE(crushers.empty());
    EXPECT_NEAR(crushers.front()->transform().position().x, boss->blueBox->position().x, 0.5f);
}

TEST_F(FortressCore, BeatenItEndsTheLevelFiveSecondsLaterOnce) {
    wake();
    seconds(0.5);
    heroDamage = 150;
    LevelLinks::weakPointBossTakeDame(static_cast<float>(Hero::Damage()));
    seconds(1.05);  // the next status check sees it
    EXPECT_TRUE(atkBossDone);
    ASSERT_TRUE(until([&] { return liveCount("Coin 1") + liveCount("Silver") > 0; }, 3))
        << "its death animation ends in the drops";
    EXPECT_EQ(liveCount("Coin 1") + liveCount("Silver"), BossRules::kDropCount);
    Ref<SceneObject> core = &boss->object();
    seconds(4.9);
    EXPECT_TRUE(doneAt.empty());
    seconds(0.2);
    EXPECT_EQ(doneAt.size(), 1u);
    EXPECT_TRUE(gone(core));
    EXPECT_FALSE(LevelLinks::weakPointBossTakeDame) << "no boss left to take the weak point's hits";
}

}  // namespace
