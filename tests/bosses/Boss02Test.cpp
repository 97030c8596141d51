// The second boss on a small floor: the crawler giving way to its gunship, the gunship's glide
// and flight, a kill in the middle of either, and the gunship's missiles.

#include <cmath>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/Boss02_01.h"
#include "bosses/Boss02_02.h"
#include "bosses/HomingMilies.h"
#include "bosses/MiniBossController.h"
#include "bosses/RocketBigBoss0202.h"
#include "bosses/TrapBoss01.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "play/SkeletonAnimController.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Drives the second boss's two forms through a simulated level and checks what they leave behind.
// Set-up lays the floor, places the hero and fixes the random seed; the helpers then spawn a form
// from its template and let frames or seconds pass. Damage travels through the shared heroDamage,
// which has to be set before a hit. The outcome is read from the objects still alive, from the
// boss's public fields and from the fixture's records, among them doneAt with the time of each
// level end.
constexpr int kLethal = 100000;

class Boss02Fight : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        floor(-40, 60);
        placeHero({0, 1});
        gameRandom().reseed(3);
    }

    // Objects already marked for destruction are skipped, so one that died this frame is not
    // counted though the engine still visits it. Switched-off objects do count. The pointers are
    // good just until more frames run and destroy their objects.
    template <class T>
    std::vector<T*> alive() {
        std::vector<T*> found;
        engine.visitAll([&](SceneObject& o) {
            if (o.destroyPending()) return;
            if (T* t = o.getComponent<T>()) found.push_back(t);
        });
        return found;
    }
    /// The crawler as its arena leaves it: placed, hidden, then woken.
    Boss02_01& crawler(Vec2 at = {12, 0}) {
        SceneObject& o = spawn("Boss02_01", at);
        seconds(0.3);
        // An EXPECT, since GoogleTest's ASSERT macros return without a value and cannot be used in
        // a function that returns a reference.
        EXPECT_FALSE(o.activeSelf()) << "it waits hidden";
        o.setActive(true);
        o.sendMessage("activeBoss");
        frames(1);
        return *o.getComponent<Boss02_01>();
    }
    // Skips the crawler and returns while the gunship is still appearing, so a test that needs it
    // in action first waits 1.6 s or more.
    Boss02_02& gunship(Vec2 at = {14, 4}) {
        SceneObject& o = spawn("Boss02_02", at);
        frames(1);
        return *o.getComponent<Boss02_02>();
    }
    // Leaves heroDamage at the lethal value, so a later hit in the same test would kill too.
    void kill(Behaviour& boss) {
        heroDamage = kLethal;
        hit(boss.object());
    }
    // A missing skeleton, animator or track entry is tolerated, so a comparison with a name fails
    // in the test instead of crashing the run.
    static std::string playing(Boss02_02& boss) {
        TrackEntry* e = boss.skeleton && boss.skeleton->animator
                            ? boss.skeleton->animator->state().current(0)
                            : nullptr;
        return e ? e->name() : "";
    }
};

TEST_F(Boss02Fight, TheCrawlerGivesWayOnceToAGunshipFourUnitsHigherWithAFullBar) {
    Boss02_01& first = crawler();
    // Copied by value, because the crawler is destroyed before the gunship's place is compared
    // with it.
    const Vec3 at = first.transform().position();
    heroDamage = kLethal;
    // Two killing hits in one frame: one death, one second form.
    hit(first.object(), 2);
    seconds(2.2 + Boss02_01::kChangeDelay + 0.3);

    auto second = alive<Boss02_02>();
    // Fatal on a wrong count, because the lines below index the first element.
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(alive<Boss02_01>().empty()) << "the crawler is gone";
    const Vec3 p = second[0]->transform().position();
    EXPECT_FLOAT_EQ(p.x, at.x);
    EXPECT_FLOAT_EQ(p.y, at.y + Boss02_01::kSecondFormLift);
    MiniBossController* health = second[0]->BigBoss02_02.get();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->CurrentHealthEnemy, health->MaxHealthEnemy);
    ASSERT_NE(health->enemyHealthBar.get(), nullptr);
    EXPECT_FLOAT_EQ(health->enemyHealthBar->fillAmount, 1.0f);
    // The crawler's death is no win: the hero fights on.
    EXPECT_FALSE(atkBossDone);
    EXPECT_EQ(gunsStopped, 0);
    EXPECT_TRUE(doneAt.empty());
}

TEST_F(Boss02Fight, TheGunshipsBodyIsOffWhileItAppears) {
    Boss02_02& boss = gunship();
    EXPECT_FALSE(boss.object().getComponent<Collider>()->enabled()) << "no shot reaches it";
    seconds(1.5);
    EXPECT_FALSE(boss.object().getComponent<Collider>()->enabled());
    // The checks at 1.5 s and 1.8 s bracket the moment the body comes on, without fixing the exact
    // frame.
    seconds(0.3);
    EXPECT_TRUE(boss.object().getComponent<Collider>()->enabled()) << "on again after appear";
}

TEST_F(Boss02Fight, AGlideFromEitherEndHeadsForTheOtherEnd) {
    struct Case {
        const char* from;
        bool fromEnd;
        float direction;  ///< the way x moves
    };
    for (Case c : {Case{"the start", false, -1}, Case{"the far end", true, 1}}) {
        // Nothing removes the first case's gunship, so the second is spawned 40 units further
        // right, at x 54, and works with its own endPos.
        Boss02_02& boss = gunship({14.0f + (c.fromEnd ? 40 : 0), 4});
        Vec3 p = boss.transform().position();
        if (c.fromEnd) p.x = boss.endPos;
        boss.transform().setPosition(p);
        // Setting the action and calling BossAction by hand starts the glide at once, with no wait
        // for the boss's own sequence of steps.
        boss.MiniBossAction = Boss02_02::AIAction::Move;
        boss.BossAction({});
        seconds(1);
        const float moved = boss.transform().position().x - p.x;
        // After one second the distance covered equals the speed, glide length over leg time,
        // signed by the case's direction.
        EXPECT_NEAR(moved, c.direction * Boss02_02::kGlideLength / Boss02_02::kGlideLeg, 0.1f)
            << "gliding from " << c.from;
    }
}

TEST_F(Boss02Fight, AKillDuringAGlideStopsItWhereItIsAndEndsTheLevelOnceFiveSecondsAfterDie) {
    Boss02_02& boss = gunship();
    boss.index = 5;  // step 5 glides
    seconds(1.6 + 1);
    ASSERT_EQ(boss.MiniBossAction, Boss02_02::AIAction::Move);
    const float before = boss.transform().position().x;
    // A glide from the start runs toward smaller x, so being more than one unit below startPos
    // proves it is under way before the kill.
    ASSERT_LT(before, boss.startPos - 1) << "it is gliding";

    kill(boss);
    const double killedAt = engine.clock().time();
    seconds(1);
    EXPECT_FLOAT_EQ(boss.transform().position().x, before) << "the glide stops at the kill";
    EXPECT_EQ(playing(boss), "die");
    EXPECT_TRUE(atkBossDone);

    // One second has passed since the kill, so this wait ends 3.6 s plus kFinishDelay after it,
    // 1.2 s later than the level's end is due.
    seconds(2.4 + Boss02_02::kFinishDelay + 0.2);
    ASSERT_EQ(doneAt.size(), 1u);
    EXPECT_NEAR(doneAt[0] - killedAt, 2.4 + Boss02_02::kFinishDelay, 0.05);
    seconds(16);
    EXPECT_EQ(doneAt.size(), 1u) << "the end of the stopped glide starts nothing more";
}

TEST_F(Boss02Fight, AKillInFlightFallsInDieWithNoLandingYetDropsAllFiveBombsAndEndsOnce) {
    Boss02_02& boss = gunship();
    seconds(1.6 + 0.2);
    ASSERT_EQ(boss.MiniBossAction, Boss02_02::AIAction::Attack6) << "step 1 flies";
    kill(boss);
    // Each bomb is counted once, by a mark on it (a spent bomb's memory may serve the next).
    int bombs = 0;
    // Steps frame by frame for slightly longer than a whole flight, so that a bomb is seen soon
    // after it drops and before it can be spent and removed.
    for (int i = 0; i < static_cast<int>((Boss02_02::kFlight + 0.1) * 60); ++i) {
        frames(1);
        for (TrapBoss01* b : alive<TrapBoss01>()) {
            SceneObject& o = b->object();
            if (o.name() == "counted") continue;
            ++bombs;
            o.setName("counted");
            const float x = o.transform().position().x;
            // endPos is the left end of the flight and startPos the right; the 1e-3 allows for
            // float rounding at either end.
            EXPECT_TRUE(x >= boss.endPos - 1e-3f && x <= boss.startPos + 1e-3f) << x;
        }
    }
    // Checked once the full flight time is over, when a landing would already have replaced the
    // animation.
    EXPECT_EQ(playing(boss), "die") << "no \"land\" over \"die\"";
    EXPECT_EQ(bombs, Boss02_02::kBombs) << "a flight drops all its bombs";
    seconds(Boss02_02::kFinishDelay + 0.5);
    EXPECT_EQ(doneAt.size(), 1u);
}

TEST_F(Boss02Fight, TheRocketRisesThenHomesNeverFasterThanFiveAndKillsWithinHalfAUnit) {
    moveHero({0, 6});
    // The Ref lets the test ask whether the rocket is gone after the engine has destroyed it,
    // which a plain reference cannot tell.
    Ref<SceneObject> flying(&spawn("Boss02Rocket", {5, 5}));
    SceneObject& rocket = *flying;
    frames(1);
    EXPECT_NEAR(rocket.transform().rotationZ(), 90, 0.5) << "it leaves pointing up";
    auto* body = rocket.getComponent<RigidBody>();
    float fastest = 0;
    for (int i = 0; i < 240 && !gone(flying); ++i) {
        frames(1);
        fastest = std::max(fastest, body->velocity().length());
    }
    // Shows that the rocket really gains speed; otherwise one that barely moved would pass the
    // upper limit below.
    EXPECT_GT(fastest, 4.0f);
    EXPECT_LE(fastest, rocket.getComponent<RocketBigBoss0202>()->maxSpeed + 1e-3f);

    // Just off the point above the hero's position that it aims at: it bursts there.
    const int before = heroDeaths;
    Ref<SceneObject> close(&spawn("Boss02Rocket", {0.3f, 6.25f}));
    frames(3);
    EXPECT_TRUE(gone(close));
    // Compared with the count taken just before, since the first rocket may have killed the hero
    // as well.
    EXPECT_EQ(heroDeaths, before + 1);
}

TEST_F(Boss02Fight, AHomingMissileWithNoTargetListFliesStraightAndExpires) {
    SceneObject& missile = engine.createObject("Missile");
    Ref<SceneObject> expiring(&missile);
    missile.transform().setPosition({2, 5, 0});
    auto& body = missile.addComponent<RigidBody>();
    // Without gravity, any vertical speed could come just from the homing code, which makes the
    // zero check on v2.y meaningful.
    body.setGravityScale(0);
    auto& homing = missile.addComponent<HomingMilies>();
    homing.TimeLife = 1.5f;
    seconds(0.5);
    const Vec2 v1 = body.velocity();
    seconds(0.5);
    const Vec2 v2 = body.velocity();
    EXPECT_GT(v1.x, 0);
    EXPECT_GT(v2.x, v1.x) << "it speeds up straight ahead";
    EXPECT_FLOAT_EQ(v2.y, 0);
    EXPECT_EQ(homing.target.get(), nullptr);
    EXPECT_FLOAT_EQ(missile.transform().rotationZ(), 0);
    // Brings the total to 1.6 s, just past the 1.5 s TimeLife; body and homing are read before
    // this, while the missile still exists.
    seconds(0.6);
    EXPECT_TRUE(gone(expiring));
}

}  // namespace
