// The iron giant from its template: the watcher's phases, the fan of five, the rain of three,
// the combo, the iron maiden's rise and return, and a death during a rain.

#include <cmath>
#include <numbers>

#include "BossFixture.h"
#include "bosses/BigBoss01.h"
#include "bosses/MiniBossController.h"
#include "bosses/TrapBoss01.h"
#include "platform/anim/Tweens.h"
#include "platform/physics/CircleCollider.h"
#include "play/SkeletonAnimController.h"
#include "player/BulletController.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Shared set-up for the fights. A test calls wakeBoss first, because it fills the boss pointer
// that skeleton(), playing() and act() use unchecked.
class BigBoss01Fight : public BossTest {
  protected:
    /// The boss on a floor at x 10, the hero at x 0 held in the air (out of the bombs' way
    /// unless a test lowers it), both switched on; the arena's wake-up sent.
    BigBoss01& wakeBoss() {
        floor(-20, 30);
        placeHero({0, 0.9f});
        SceneObject& o = spawn("BigBoss01", {10, 0});
        // Gives the spawned components a frame to start before the wake-up message reaches them.
        frames(1);
        o.sendMessage("activeBoss");
        boss = o.getComponent<BigBoss01>();
        return *boss;
    }
    SkeletonAnimController& skeleton() { return *boss->skeleton; }
    std::string playing() {
        TrackEntry* e = skeleton().animator->state().current(0);
        // An empty track gives an empty name, so a comparison with an animation name fails instead
        // of crashing.
        return e ? e->name() : "";
    }
    /// Plays `action` now, as a step of the loop would.
    void act(BigBoss01::AIAction action) {
        // The action has to be stored first, since BossAction is given only the loop to continue
        // with.
        boss->Boss01Action = action;
        boss->BossAction(&BigBoss01::PhaseLoop2);
    }
    // Asks for the live objects afresh on each call, so a kept result can go stale once frames
    // pass.
    std::vector<SceneObject*> bullets() { return live("BulletBoss01"); }
    std::vector<SceneObject*> bombs() { return live("BombBoss01"); }

    BigBoss01* boss = nullptr;
};

// Checks the first loop step, then lowers the health during a strike. The phase must change in the
// very next frame, without waiting for the strike's animation to end.
TEST_F(BigBoss01Fight, WakesIntoPhaseTwoAndDropsToPhaseThreeMidStrike) {
    wakeBoss();
    EXPECT_TRUE(boss->isActivePhase);
    frames(1);
    EXPECT_EQ(boss->MiniBossPhase, BigBoss01::AIPhase::Phase2);
    EXPECT_EQ(boss->Boss01Action, BigBoss01::AIAction::Idle) << "step 1 is always Idle";
    EXPECT_EQ(boss->index, 2);
    seconds(5);  // well into the loop
    EXPECT_EQ(boss->MiniBossPhase, BigBoss01::AIPhase::Phase2);

    act(BigBoss01::AIAction::Stretch_Arm);
    frames(5);
    // Makes sure the strike is really playing; otherwise the later check for "idle" would prove
    // nothing.
    ASSERT_EQ(playing(), "stretch_arm");
    // Multiplies before dividing, because 29 / 100 on its own is 0 in integers.
    boss->Boss01->CurrentHealthEnemy = boss->Boss01->MaxHealthEnemy * 29 / 100;
    frames(1);
    EXPECT_EQ(boss->MiniBossPhase, BigBoss01::AIPhase::Phase3);
    EXPECT_EQ(boss->Boss01Action, BigBoss01::AIAction::Idle);
    EXPECT_EQ(playing(), "idle") << "the strike is replaced at once";
    EXPECT_EQ(boss->index, 2);
}

TEST_F(BigBoss01Fight, TheFanIsFiveBulletsAtTheirAnglesAndSpeeds) {
    wakeBoss();
    seconds(0.1);
    // Removes bullets fired since the boss woke, so that only the fan made below is counted.
    for (SceneObject* b : bullets()) engine.destroy(*b);
    boss->CreateBulletForEnemy(BigBoss01::kFanBullets);
    frames(1);  // the bullets start and read the mailbox
    std::vector<SceneObject*> fan = bullets();
    ASSERT_EQ(fan.size(), 5u);
    // In the order the bullets are created, since the loop pairs them by index.
    const float degrees[] = {0, -10, 10, -20, 20};
    for (size_t i = 0; i < fan.size(); ++i) {
        const float x = degrees[i] * std::numbers::pi_v<float> / 180;
        Vec2 v = fan[i]->getComponent<RigidBody>()->velocity();
        // Bullet 1 at -10 degrees should have about (-9.85, 2.60): left towards the hero and
        // upward, because the sine is negated. The axes have different factors, 10 and 15, so the
        // real flight angle is steeper than the listed one.
        EXPECT_NEAR(v.x, -10 * std::cos(x), 1e-3) << "bullet " << i;
        EXPECT_NEAR(v.y, -15 * std::sin(x), 1e-3) << "bullet " << i;
        // One frame has already passed, in which a bullet covers about 0.17 units; the margin
        // allows for that.
        EXPECT_NEAR(fan[i]->transform().position().x, boss->firePoint->position().x, 0.3f);
    }
}

// Shows that isShootUp outlives the animation that set it. The shot is cut off before its event,
// nothing flies for a second, and the next animation with that event releases the fan and clears
// the flag.
TEST_F(BigBoss01Fight, AShotArmsTheFanUntilAShootEventFiresIt) {
    wakeBoss();
    seconds(0.1);
    act(BigBoss01::AIAction::Shoot);
    EXPECT_TRUE(boss->isShootUp);
    frames(3);
    act(BigBoss01::AIAction::Idle);  // replaced before its "shoot" event
    seconds(1);
    EXPECT_TRUE(bullets().empty());
    EXPECT_TRUE(boss->isShootUp) << "still armed";
    act(BigBoss01::AIAction::Grenade_Rain);  // any later "shoot" animation fires it
    seconds(0.6);
    EXPECT_EQ(bullets().size(), 5u);
    EXPECT_FALSE(boss->isShootUp);
}

// Runs the rain routine alone and notes the time whenever the number of live bombs reaches a new
// high.
TEST_F(BigBoss01Fight, ARainIsThreeBombsHalfASecondApartAimedAtTheHero) {
    wakeBoss();
    seconds(0.1);
    boss->isActivePhase = false;  // the loop stands still; the rain runs by itself
    std::vector<double> dropped;
    const double start = engine.clock().time();
    boss->startRoutine(boss->CreateTrapBoss01(0));
    size_t seen = 0;
    // Ninety frames are 1.5 s at 60 frames per second, which leaves half a second after the last
    // expected drop.
    for (int f = 0; f < 90; ++f) {
        for (SceneObject* b : bombs()) {
            // Bombs that have gone off are left out; only those still falling are checked against
            // the hero's x of 0.
            if (b->getComponent<TrapBoss01>()->exploded) continue;
            EXPECT_NEAR(b->transform().position().x, 0, 3.0f + 1e-3f) << "within 3 of the hero";
        }
        if (bombs().size() > seen) {
            // This never goes down, so a drop is noticed only while the earlier bombs are still
            // live.
            seen = bombs().size();
            dropped.push_back(engine.clock().time() - start);
            SceneObject* last = bombs().back();
            EXPECT_NEAR(last->transform().position().y, 10, 0.3f) << "10 above the boss";
        }
        frames(1);
    }
    ASSERT_EQ(dropped.size(), 3u);
    // The tolerance grows from one frame to two and three, as each wait may end a frame late and
    // the delays add up.
    EXPECT_NEAR(dropped[0], 0.0, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(dropped[1], 0.5, 1.0 / 30 + 1e-6);
    EXPECT_NEAR(dropped[2], 1.0, 1.0 / 20 + 1e-6);
    EXPECT_EQ(boss->indexTrap, 0) << "ready for the next rain";
}

TEST_F(BigBoss01Fight, BombsExplodeOnTheGroundHarmlesslyAndOnTheHeroFatally) {
    wakeBoss();
    seconds(0.1);
    boss->isActivePhase = false;
    SceneObject& onGround = spawn("BombBoss01", {5, 3});
    SceneObject& onHero = spawn("BombBoss01", {0, 4});
    // References that can tell when their object is gone; the plain ones above must not be used
    // after the bombs are removed.
    Ref<SceneObject> a = &onGround, b = &onHero;
    seconds(1);
    EXPECT_TRUE(onGround.getComponent<TrapBoss01>()->exploded);
    EXPECT_TRUE(onHero.getComponent<TrapBoss01>()->exploded);
    EXPECT_EQ(heroDeaths, 1) << "one death, from the bomb that met the hero";
    seconds(1);
    EXPECT_TRUE(gone(a));
    EXPECT_TRUE(gone(b));

    // A bomb that never lands is taken away 2 s after its drop.
    moveHero({-15, 20});
    boss->startRoutine(boss->CreateTrapBoss01(0));
    frames(1);
    Ref<SceneObject> first = bombs().front();
    // Without gravity the bomb hangs in the air, so only its time limit can remove it.
    first->getComponent<RigidBody>()->setGravityScale(0);
    // The two checks bracket the limit: about 1.92 s after the drop the bomb is still there, and
    // at about 2.07 s it is gone.
    seconds(1.9);
    EXPECT_FALSE(gone(first));
    seconds(0.15);
    EXPECT_TRUE(gone(first));
}

// Counts the rises in the number of live bombs over 1.5 s and keeps the highest number of live
// bullets.
TEST_F(BigBoss01Fight, AComboDropsThreeBombsAndFiresOneFan) {
    wakeBoss();
    seconds(0.1);
    boss->isActivePhase = false;
    moveHero({-15, 20});  // the bombs fall clear of the hero
    int dropped = 0;
    size_t last = 0;
    size_t fan = 0;
    act(BigBoss01::AIAction::Combo);
    for (int f = 0; f < 90; ++f) {
        frames(1);
        if (bombs().size() > last) dropped += static_cast<int>(bombs().size() - last);
        // Follows the count downward too, so a bomb that vanishes doesn't hide a later drop.
        last = bombs().size();
        // A peak is kept because bullets may be gone by the end; two fans in the air together
        // would show as ten.
        fan = std::max(fan, bullets().size());
    }
    EXPECT_EQ(dropped, 3);
    EXPECT_EQ(fan, 5u);
}

TEST_F(BigBoss01Fight, TheIronMaidenRisesToTheHeroAndGoesBackToRest) {
    wakeBoss();
    seconds(0.1);
    boss->isActivePhase = false;
    SceneObject& maiden = boss->ironmaiden->object();
    // Copied before the trap moves the maiden, for comparison with the place it returns to.
    const Vec3 rest = boss->posIron;
    EXPECT_FALSE(maiden.activeSelf());
    moveHero({3, 0.9f});
    act(BigBoss01::AIAction::Trap);
    // The hero is at 0.9, so the maiden begins at -3.1, checked before any frame has passed.
    EXPECT_NEAR(maiden.transform().position().y, 0.9f - 4, 1e-4) << "starts 4 below the hero";
    // Half a second for the rise and two frames of slack.
    seconds(0.5 + 1.0 / 30);
    EXPECT_TRUE(maiden.activeSelf());
    EXPECT_NEAR(maiden.transform().position().x, 3, 1e-4);
    EXPECT_NEAR(maiden.transform().position().y, 0.9f, 1e-3) << "up to the hero, in world space";
    seconds(2);
    EXPECT_FALSE(maiden.activeSelf());
    EXPECT_EQ(maiden.transform().position(), rest);
    // At least one, as the number of hits from the jaws isn't what is tested here.
    EXPECT_GE(heroDeaths, 1) << "its jaws shut on a hero that stood still";
}

// Starts a rain, kills the boss in it, and checks that the routine still delivers its bombs while
// the death plays and the level end is recorded once.
TEST_F(BigBoss01Fight, AKillDuringARainLetsTheRainFinishAndEndsTheLevelOnce) {
    wakeBoss();
    seconds(0.1);
    moveHero({-15, 20});
    boss->startRoutine(boss->CreateTrapBoss01(0));
    boss->Boss01->CurrentHealthEnemy = 10;
    // Far above the 10 health left, so the hit below is fatal.
    heroDamage = 500;
    hit(boss->object(), 2);
    EXPECT_TRUE(atkBossDone);
    frames(1);
    EXPECT_EQ(boss->MiniBossPhase, BigBoss01::AIPhase::Phase4);
    EXPECT_EQ(playing(), "die");
    int dropped = 0;
    size_t last = bombs().size();
    // Bombs that fell before the loop count too; the loop adds only later increases.
    dropped += static_cast<int>(last);
    // Eighty frames are about 1.33 s, enough to pass the third drop at about 1 s.
    for (int f = 0; f < 80; ++f) {
        frames(1);
        if (bombs().size() > last) dropped += static_cast<int>(bombs().size() - last);
        last = bombs().size();
    }
    EXPECT_EQ(dropped, 3) << "the rain goes on while the boss dies";
    seconds(0.6);  // "die" is over
    // The drops come in two kinds, so only their sum is fixed.
    EXPECT_EQ(liveCount("Coin 1") + liveCount("Silver"), BossRules::kDropCount);
    seconds(6);
    // Checked after a long wait, so that a second, delayed end of the level would be caught.
    EXPECT_EQ(doneAt.size(), 1u);
}

}  // namespace
