// The king slime in a small arena: its teleport over ground and over a pit, the landing box's
// moment, its volleys, the troops it calls in, and a kill in the middle of a teleport.

#include <algorithm>

#include "bosses/Boss3Fixture.h"
#include "bosses/BulletKingSlime.h"
#include "bosses/KingSlime.h"
#include "platform/physics/BoxCollider.h"

namespace gunline::testing {

class KingSlimeTest : public Boss3Test {
  protected:
    /// The slime awake on the right of a floor that has a pit from x = −2 to 2.
    SceneObject& fight(Vec2 heroAt) {
        floor(-40, -2);
        floor(2, 40);
        placeHero(heroAt);
        SceneObject& boss = waitingBoss("KingSlime", {8, 1.65f});
        wake(boss);
        return boss;
    }
    KingSlime& slime(SceneObject& boss) { return *boss.getComponent<KingSlime>(); }
    /// Runs `action` now (in place of its yawn), as a step of its loop would.
    void act(SceneObject& boss, KingSlime::AIAction action) {
        KingSlime& k = slime(boss);
        // `BossAction` takes no argument and runs what this field holds, so the field is set
        // first.
        k.MiniBossAction = action;
        k.BossAction();
    }
};

struct Landing {
    const char* what;
    Vec2 hero;
    // The boss's expected height after landing. On the ground it is 1.65, the height it was placed
    // at; over the pit it is the hero's 1 plus the hover of 2.5, which is 3.5.
    float landedY;
};

class KingSlimeLanding : public KingSlimeTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(KingSlimeLanding, ATeleportLandsOnTheGroundUnderTheHeroAndOverAPitKeepsItsHeight) {
    const Landing k = GetParam();
    SceneObject& boss = fight(k.hero);
    // The recorder is attached before the teleport starts, so that the end of the first animation
    // cannot be missed.
    auto& hovers = ends(boss, "teleport01");
    act(boss, KingSlime::AIAction::Teleport);
    ASSERT_TRUE(until([&] { return !hovers.empty(); }, 2));
    frames(1);
    EXPECT_NEAR(boss.transform().position().x, k.hero.x, 0.01);
    EXPECT_NEAR(boss.transform().position().y, k.hero.y + 2.5f, 0.01) << "it hangs over";
    // Long enough for the hover to give way to the landing, whose animation must then be the one
    // playing.
    seconds(0.6);
    EXPECT_EQ(playing(boss), "teleport02");
    EXPECT_NEAR(boss.transform().position().y, k.landedY, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Floors, KingSlimeLanding,
                         ::testing::Values(Landing{"Ground", {-8, 1}, 1.65f},
                                           Landing{"Pit", {0, 1}, 3.5f}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(KingSlimeTest, TheLandingBoxIsOnForAThirdOfASecondFromPointEightAfterItLands) {
    SceneObject& boss = fight({-8, 1});
    KingSlime& k = slime(boss);
    auto& lands = starts(boss, "teleport02");
    act(boss, KingSlime::AIAction::Teleport);
    ASSERT_TRUE(until([&] { return !lands.empty(); }, 3));
    EXPECT_FALSE(k.heathBar->activeSelf()) << "the bar is hidden while it teleports";
    // −1 stands for "not seen yet". If the box never switches, the value stays negative and the
    // checks below fail.
    double on = -1, off = -1;
    until(
        [&] {
            const bool enabled = k.colBox2D->enabled();
            if (enabled && on < 0) on = gameClock().time();
            // Only a switch-off after a switch-on counts, since the box is also off before the
            // landing strike begins.
            if (!enabled && on >= 0 && off < 0) off = gameClock().time();
            return off >= 0;
        },
        3);
    // The box goes on 0.8 s after the landing animation starts and off 0.35 s later, at about 1.15
    // s. The tolerance of 0.03 s is just under two frames of 1/60 s.
    EXPECT_NEAR(on - lands[0], 0.8, 0.03);
    EXPECT_NEAR(off - on, 0.35, 0.03);
    EXPECT_TRUE(k.heathBar->activeSelf());
    EXPECT_EQ(shakes, 1) << "the landing shakes the camera";
}

TEST_F(KingSlimeTest, AVolleyIsThreeBlobsOfOneArcLandingOneUnitApartAroundTheHero) {
    SceneObject& boss = fight({-8, 1});
    KingSlime& k = slime(boss);
    k.CreateBullet();
    std::vector<BulletKingSlime*> blobs;
    engine.visitAll([&](SceneObject& o) {
        // Objects already marked for destruction can still be visited, so they are left out.
        if (auto* b = o.getComponent<BulletKingSlime>(); b && !o.destroyPending())
            blobs.push_back(b);
    });
    ASSERT_EQ(blobs.size(), 3u);
    // The order of the visit says nothing about where a blob lands, so they are sorted from left
    // to right by their place at 1.5 s.
    std::sort(blobs.begin(), blobs.end(),
              [](auto* a, auto* b) { return a->positionAt(1.5f).x < b->positionAt(1.5f).x; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(blobs[i]->height, blobs[0]->height) << "one arc height per volley";
        EXPECT_GE(blobs[i]->height, 3.5f);
        EXPECT_LE(blobs[i]->height, 6.8f);
        const Vec3 landing = blobs[i]->positionAt(1.5f);
        // With the hero at x = −8 the three landings are −9, −8 and −7.
        EXPECT_NEAR(landing.x, -8.0f + (i - 1), 1e-4);
        EXPECT_NEAR(landing.y, 1.0f, 1e-4);
    }
}

TEST_F(KingSlimeTest, ASpawnDropsTwoGround01AndOneGround03BetweenTheHeroAndItself) {
    SceneObject& boss = fight({-8, 1});
    KingSlime& k = slime(boss);
    frames(1);
    // Counted before the call, so that only the troops of this spawn enter the differences below.
    const int ground01 = liveCount("Ground01"), ground03 = liveCount("Ground03");
    // Calling the callback directly skips the wait for its animation. It needs an entry on track
    // 0, because the pointer is dereferenced here.
    k.SpawnCallback(*skeletonOf(boss).state().current(0));
    EXPECT_EQ(liveCount("Ground01") - ground01, 2);
    EXPECT_EQ(liveCount("Ground03") - ground03, 1);
    engine.visitAll([&](SceneObject& o) {
        if (o.name() != "Ground01" && o.name() != "Ground03") return;
        EXPECT_NEAR(o.transform().position().y, 5, 1e-4);
        // The right bound is the slime's own x of 8; the left one lies 7 units past the hero at
        // −8.
        EXPECT_GE(o.transform().position().x, -15.0f);
        EXPECT_LE(o.transform().position().x, 8.0f);
    });
}

TEST_F(KingSlimeTest, AKillWhileItTeleportsStillDiesAndEndsTheLevel) {
    SceneObject& boss = fight({-8, 1});
    // One hit is enough to kill at 10 health.
    health(boss, 100, 10);
    auto& hovers = ends(boss, "teleport01");
    act(boss, KingSlime::AIAction::Teleport);
    ASSERT_TRUE(until([&] { return !hovers.empty(); }, 2));
    hit(boss);  // while it hangs over the hero, before it lands
    EXPECT_EQ(playing(boss), "die");
    // This runs past the moment when the landing would have started, so a leftover teleport step
    // would show by replacing "die".
    seconds(1);
    EXPECT_EQ(playing(boss), "die") << "the landing does not replace it";
    // The limit has to cover the death animation and the 5 s delay before the level ends.
    ASSERT_TRUE(until([&] { return !doneAt.empty(); }, 10));
    EXPECT_EQ(doneAt.size(), 1u);
}

}  // namespace gunline::testing
