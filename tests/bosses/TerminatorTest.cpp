// The war robot from its template: it stands on its floor, walks along its facing, bursts eight
// bullets at 45° steps, its armour cannot stall the fight, and a kill ends the level once.

#include <cmath>
#include <numbers>

#include "BossFixture.h"
#include "bosses/MiniBossController.h"
#include "bosses/Terminator.h"
#include "enemies/BulletEnemy.h"
#include "platform/physics/Collision.h"
#include "play/SkeletonAnimController.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Drives a real robot built from its template inside a simulated scene and checks what it does
// from outside: position, bullets, shell, coins and level end. The path through most tests is the
// same: wake() sets the scene and wakes the boss, then the test writes MiniBossAction and calls
// BossAction(), which reads that field, and lets time run before it looks. Because the woken boss
// also runs its own loop, the armour test skips wake() and builds a boss that stands still. The
// `boss` pointer is shared by the helpers and tests and follows the robot spawned last.
class TerminatorFight : public BossTest {
  protected:
    // The hero is placed before the robot is spawned, and one frame runs before "activeBoss" is
    // sent, so the message reaches an object that has already lived through a frame. A second call
    // in one test spawns another robot and points `boss` at it.
    Terminator& wake(Vec2 hero = {-10, 0.9f}) {
        floor(-40, 40);
        placeHero(hero);
        SceneObject& o = spawn("Terminator", {5, 0});
        frames(1);
        o.sendMessage("activeBoss");
        boss = o.getComponent<Terminator>();
        return *boss;
    }
    // Null until wake() or a test sets it. The object belongs to the scene, so the pointer must
    // not be used once that robot is destroyed.
    Terminator* boss = nullptr;
};

TEST_F(TerminatorFight, StandsOnItsFloorWhereverItTurnsAndWalks) {
    wake();
    seconds(1);
    EXPECT_NEAR(boss->transform().position().y, 0, 0.05f);
    for (auto action : {Terminator::AIAction::Move_forward, Terminator::AIAction::Shoot1,
                        Terminator::AIAction::Shoot3, Terminator::AIAction::Move_forward}) {
        // The action goes into the field first, since BossAction() takes no argument and acts on
        // what it finds there.
        boss->MiniBossAction = action;
        boss->BossAction();
        seconds(1.5);
        EXPECT_NEAR(boss->transform().position().y, 0, 0.05f) << Terminator::ActionName(action);
        // The hero jumps to the side on which the boss already stands, 20 units from the centre.
        // With the boss at x 5 it goes to 20, behind a robot that had been facing left, so the
        // next action has a reason to turn.
        moveHero({boss->transform().position().x > 0 ? 20.0f : -20.0f, 0.9f});
    }
}

TEST_F(TerminatorFight, ItsBurstIsEightBulletsAt45DegreeStepsAtItsSpeed) {
    wake();
    seconds(0.1);
    // Called directly rather than through Shoot3, so the burst doesn't wait for an animation and
    // its size is known.
    boss->CreateBulletForShoot3(8);
    frames(1);
    std::vector<SceneObject*> burst = live("BulletTerminator");
    ASSERT_EQ(burst.size(), 8u);
    const Vec2 from = boss->firePointShoot3->position().xy();
    for (size_t i = 0; i < burst.size(); ++i) {
        // Bullet i flies at i × 45° counted from +x, whatever way the boss faces. For i = 2 that
        // is 90°, so at speed 4 the velocity is (0, 4); for i = 1 both parts are about 2.83. The
        // check also fixes the order in which the bullets are made.
        const float theta = 45.0f * static_cast<float>(i) * std::numbers::pi_v<float> / 180;
        Vec2 v = burst[i]->getComponent<RigidBody>()->velocity();
        EXPECT_NEAR(v.x, 4 * std::cos(theta), 1e-3) << i;
        EXPECT_NEAR(v.y, 4 * std::sin(theta), 1e-3) << i;
        EXPECT_FLOAT_EQ(burst[i]->getComponent<BulletEnemy>()->distance, 7.6f);
        // The tolerance leaves room for the frame already flown: at speed 4, a frame of 1/60 s
        // covers about 0.07 units.
        EXPECT_NEAR(Vec2::distance(burst[i]->transform().position().xy(), from), 0, 0.1f);
    }
    // The first eight are still alive, so a count that stays at 8 means that this call added none.
    boss->CreateBulletForShoot3(0);
    frames(1);
    EXPECT_EQ(liveCount("BulletTerminator"), 8) << "nothing for no bullets";
}

TEST_F(TerminatorFight, AnArmourThatOutlastsItsShellGoesOnOnceWhenTheShellHides) {
    // A boss awake but standing still, so that the armour alone moves its loop on.
    floor(-40, 40);
    placeHero({-10, 0.9f});
    SceneObject& o = spawn("Terminator", {5, 0});
    boss = o.getComponent<Terminator>();
    // Set by hand in place of the "activeBoss" message, which would also start the boss's own
    // loop.
    boss->life.woken = true;
    frames(1);
    ASSERT_TRUE(o.activeSelf());
    // A known start makes the steps countable: 2 means the loop went on once, 3 would mean twice.
    boss->index = 1;
    boss->MiniBossAction = Terminator::AIAction::Armor;
    boss->BossAction();
    // Checked before any frame runs, so the shell must show within the BossAction() call itself.
    EXPECT_TRUE(boss->shieldObject->activeSelf());
    // 0.65 s falls just short of the 0.7 s at which the shell hides, and the next 0.1 s passes it,
    // so the two checks bracket that moment.
    seconds(0.65);
    EXPECT_EQ(boss->index, 1) << "still armoured";
    seconds(0.1);
    EXPECT_FALSE(boss->shieldObject->activeSelf()) << "hidden 0.7 s after it showed";
    EXPECT_FALSE(boss->armorPending);
    EXPECT_EQ(boss->index, 2) << "the loop went on once, from the hidden shell";
    EXPECT_EQ(boss->MiniBossAction, Terminator::AIAction::Shoot1) << "Phase 2's first step";
    seconds(0.4);  // when a full "shield" would have ended
    EXPECT_EQ(boss->index, 2) << "and only once";
}

TEST_F(TerminatorFight, AWalkDrawnWhileWalkingDoesNothing) {
    wake();
    seconds(3);
    boss->MiniBossAction = Terminator::AIAction::Move_forward;
    boss->BossAction();
    ASSERT_TRUE(boss->walk.isMoving);
    frames(10);
    // Read after ten frames of walking, when the boss has left its starting point. A walk begun
    // again from here would record another start, so an exact comparison is enough.
    const float pos0 = boss->walk.pos0x;
    boss->BossAction();
    EXPECT_EQ(boss->walk.pos0x, pos0) << "the running walk goes on";
    EXPECT_LT(boss->transform().position().x, 5.0f) << "along its facing, toward the hero";
}

TEST_F(TerminatorFight, AKillInTheMiddleOfEachAttackEndsTheLevelOnce) {
    for (auto action : {Terminator::AIAction::Shoot1, Terminator::AIAction::Shoot3,
                        Terminator::AIAction::Armor, Terminator::AIAction::Move_forward}) {
        // Level ends are gathered in a list shared by all four passes, so it is emptied before
        // each one.
        doneAt.clear();
        wake({-10, 12});  // the hero held above the coins, so that none is picked up
        seconds(3);
        boss->MiniBossAction = action;
        boss->BossAction();
        seconds(0.3);
        // One point of health against 100 damage makes the first hit fatal, which puts the death
        // inside the action that is still running.
        boss->BossTerminator->CurrentHealthEnemy = 1;
        heroDamage = 100;
        hit(boss->object(), 3);
        seconds(2.2);  // "die"
        // Only the sum of the two coin kinds is checked, so the split between them is free to
        // vary.
        EXPECT_EQ(liveCount("Coin 1") + liveCount("Silver"), BossRules::kDropCount)
            << Terminator::ActionName(action);
        // The long wait gives a leftover step of the broken-off action time to end the level a
        // second time, which the count of 1 would show.
        seconds(8);
        EXPECT_EQ(doneAt.size(), 1u) << Terminator::ActionName(action);
        // Coins left lying would be counted in the next pass. Destruction takes effect with a
        // frame, hence the frames(1) after it.
        for (SceneObject* c : live("Coin 1")) engine.destroy(*c);
        for (SceneObject* c : live("Silver")) engine.destroy(*c);
        frames(1);
    }
}

TEST_F(TerminatorFight, TouchingItKillsTheHeroOnlyOffNoDie) {
    wake();
    seconds(0.5);
    for (auto [layer, dies] : {std::pair{"NoDie", 0}, {"Player", 1}}) {
        heroDeaths = 0;
        hero->setLayer(layerIndex(layer));
        // The collision is built by hand with only its object filled in, so the outcome depends on
        // the hero's layer and not on physics.
        Collision c;
        c.object = hero;
        boss->OnCollisionEnter(c);
        EXPECT_EQ(heroDeaths, dies) << layer;
    }
}

}  // namespace
