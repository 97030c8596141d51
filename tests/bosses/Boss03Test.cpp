// The third boss on a small floor: the gantry's hands and hammer, the two ways its first form
// ends in one second form, and the war machine's entrance, shield, punch and death.

#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/Boss03_01.h"
#include "bosses/Boss03_02.h"
#include "bosses/HandMachineBigBoss03.h"
#include "bosses/MiniBossController.h"
#include "objects/LevelLinks.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "play/TagsAndLayers.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Plays the third boss's two forms in a simulated level and checks how one hands over to the
// other. The helpers bring a form to a known point: the gantry switched on with its patrol bounds
// set, or the war machine past its entrance. Tests then hit its parts, or set an action and call
// BossAction to start it at once. Every hit uses the shared heroDamage, which the gantry's screen
// clear also changes for a while. Waits are built from the bosses' own timing constants plus a
// small margin.
constexpr int kLethal = 100000;

class Boss03Fight : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        floor(-40, 60);
        placeHero({0, 1});
        gameRandom().reseed(5);
    }
    // LevelLinks is reached through its class and so outlives a test; clearing it keeps links to
    // this level's objects from reaching the next one.
    void TearDown() override {
        LevelLinks::Clear();
        BossTest::TearDown();
    }

    // Inactive objects are left out as well, so a part that is still switched off, such as the
    // hammer before its drop, is not counted.
    template <class T>
    std::vector<T*> alive() {
        std::vector<T*> found;
        engine.visitAll([&](SceneObject& o) {
            if (o.destroyPending() || !o.activeInHierarchy()) return;
            if (T* t = o.getComponent<T>()) found.push_back(t);
        });
        return found;
    }
    /// The gantry with a wall 3 units to its right, switched on as its arena does.
    Boss03_01& gantry(bool withWall = true, bool withAnchor = true) {
        // The block is 1 wide and centred on x 23.5, so its near face is at 23, three units from
        // the gantry at 20.
        if (withWall) block({23.5f, 5}, {1, 10});
        // Wall and anchor are placed before the gantry, which bases its patrol bounds on them;
        // with neither, the patrol falls back to a fixed stretch.
        if (withAnchor) spawn("BossFight", {4, 1});
        SceneObject& o = spawn("Boss03_01", {20, 2});
        frames(2);
        EXPECT_FALSE(o.activeSelf()) << "it waits hidden";
        o.setActive(true);
        frames(2);
        return *o.getComponent<Boss03_01>();
    }
    /// The war machine once its entrance is over (it can be hit).
    Boss03_02& machine() {
        SceneObject& o = spawn("Boss03_02", {12, 0});
        // Lasts 0.2 s longer than the entrance. The layer check then confirms that hits can land,
        // without which the tests on damage would prove nothing.
        seconds(Boss03_02::kHiddenTime + 1.5 + Boss03_02::kEntranceIdle + 0.2);
        EXPECT_EQ(o.layer(), layer::Miniboss);
        return *o.getComponent<Boss03_02>();
    }
    void breakCrystals(Boss03_01& g, int n) {
        // Stays at 1000 after the call, which a later check relies on. Crystals are numbered from
        // 1, and one that is not found is skipped.
        heroDamage = 1000;
        for (int i = 1; i <= n; ++i)
            if (Transform* c = g.transform().find("crystal" + std::to_string(i))) hit(c->object());
        frames(1);
    }
};

TEST_F(Boss03Fight, AHandReversesAtThePatrolsEndsOnTheBoundItCrossed) {
    Boss03_01& g = gantry();
    HandMachineBigBoss03* hand =
        g.transform().find("Hand1")->object().getComponent<HandMachineBigBoss03>();
    hand->timeCycle = 1000;  // no strike meanwhile
    for (float bound : {g.p1.x, g.p2.x}) {
        // Points outward: -1 at the left bound, 1 at the right.
        const float dir = bound == g.p1.x ? -1.0f : 1.0f;
        hand->dir = dir;
        Vec3 p = hand->transform().position();
        // Starts the hand 0.01 past the bound and still heading out, so the very next frame has to
        // turn it.
        p.x = bound + dir * 0.01f;
        hand->transform().setPosition(p);
        frames(1);
        EXPECT_EQ(hand->dir, -dir);
        // With dir -1 at p1, the hand goes from p1 - 0.01 back to p1 and then one frame's step to
        // the right, ending at p1 + kPatrolSpeed / 60.
        EXPECT_NEAR(hand->transform().position().x,
                    bound - dir * HandMachineBigBoss03::kPatrolSpeed / 60.0f, 1e-4)
            << "put back on " << bound << ", then one step back in";
    }
}

TEST_F(Boss03Fight, APatrolWithoutAnchorOrWallRunsFromTheGantryTwentyUnitsOn) {
    Boss03_01& g = gantry(false, false);
    EXPECT_FLOAT_EQ(g.p1.x, 20);
    EXPECT_FLOAT_EQ(g.p2.x, 20 + Boss03_01::kWallProbe);
    // It was spawned at height 2, so 0 shows that it was set down on the floor.
    EXPECT_FLOAT_EQ(g.transform().position().y, 0) << "it stands on the floor";
}

TEST_F(Boss03Fight, HandsTakeFiveHundredOnEveryDifficultyAndTheHammerOnlyTheClear) {
    // Set before the gantry is spawned, so that any scaling by difficulty at its start would show
    // in the hand's 500.
    DataGameGlobal::DifficultLevel = 2;
    Boss03_01& g = gantry();
    HandMachineBigBoss03* hand =
        g.transform().find("Hand1")->object().getComponent<HandMachineBigBoss03>();
    heroDamage = 250;
    hit(hand->object());
    EXPECT_EQ(hand->currentHP, 250);
    hit(hand->object());
    EXPECT_TRUE(hand->isExploding);

    HandHammer* hammer = g.hammer->getComponent<HandHammer>();
    // Switched on by hand, which spares the test from destroying the hands first.
    g.hammer->setActive(true);
    frames(1);
    // Damage just above the clear's is refused like damage below it, so the hammer compares for
    // the exact value and not for a minimum.
    for (int damage : {10000, 19999, 20001}) {
        heroDamage = damage;
        hit(*g.hammer);
        EXPECT_FALSE(hammer->isExploding) << damage;
    }
    heroDamage = HandHammer::kClearDamage;
    hit(*g.hammer);
    EXPECT_TRUE(hammer->isExploding);
}

TEST_F(Boss03Fight, TheLastCrystalWithHandsLeftClearsThemAndMakesOneSecondForm) {
    Boss03_01& g = gantry();
    breakCrystals(g, 4);
    // The clear sets its own damage through setWeaponDamage, which writes this same variable; 1000
    // is what breakCrystals had left there.
    EXPECT_EQ(heroDamage, 1000) << "the clear gives the hero's damage back";
    for (HandMachineBigBoss03* hand : alive<HandMachineBigBoss03>())
        EXPECT_TRUE(hand->isExploding) << hand->object().name();
    seconds(Boss03_01::kClearWait + 1);
    EXPECT_EQ(alive<Boss03_02>().size(), 1u);
    EXPECT_TRUE(alive<Boss03_01>().empty());
    // Gives a second, delayed route to the war machine time to show itself as an extra one.
    seconds(3);
    EXPECT_EQ(alive<Boss03_02>().size(), 1u) << "the clear's own wait makes none more";
}

TEST_F(Boss03Fight, AllHandsFirstDropTheHammerAndTheLastCrystalThenMakesOneSecondForm) {
    Boss03_01& g = gantry();
    // Exactly a hand's full health, so one hit each is enough.
    heroDamage = 500;
    for (HandMachineBigBoss03* hand : alive<HandMachineBigBoss03>()) hit(hand->object());
    // Covers the whole series of bursts of the last hand, after which the hammer may come.
    seconds(HandMachineBigBoss03::kBursts * HandMachineBigBoss03::kBurstGap + 0.2);
    EXPECT_EQ(g.hp, 0);
    ASSERT_TRUE(g.hammer->activeSelf()) << "the hammer drops in";
    seconds(Boss03_01::kHammerDrop + 0.2);
    EXPECT_FALSE(g.hammer->getComponent<HandHammer>()->isAttacking) << "and patrols";
    // The crystals are still whole, and the second form needs them broken as well as the hands
    // gone.
    EXPECT_TRUE(alive<Boss03_02>().empty());

    breakCrystals(g, 4);
    seconds(Boss03_01::kClearWait + 0.2);
    EXPECT_EQ(alive<Boss03_02>().size(), 1u);
}

TEST_F(Boss03Fight, TheMachineWithNoFloorUnderItStaysWhereItWasMade) {
    // The floor ends at x 60, so at x 80 there is nothing below to stand on.
    SceneObject& o = spawn("Boss03_02", {80, 30});
    seconds(Boss03_02::kHiddenTime + 1.5 + Boss03_02::kEntranceIdle + 0.5);
    EXPECT_FLOAT_EQ(o.transform().position().y, 30);
    EXPECT_EQ(o.layer(), layer::Miniboss) << "its entrance ran as ever";
}

TEST_F(Boss03Fight, TheMachineStaysOutOfReachThroughItsEntranceAndItsBarStartsFull) {
    SceneObject& o = spawn("Boss03_02", {12, 0});
    frames(1);
    EXPECT_EQ(o.layer(), layer::NoColision);
    // Stops just short of the entrance's end; the next half second crosses it, so the change of
    // layer is pinned between the two checks.
    seconds(Boss03_02::kHiddenTime + 1.5 + Boss03_02::kEntranceIdle - 0.3);
    EXPECT_EQ(o.layer(), layer::NoColision);
    seconds(0.5);
    EXPECT_EQ(o.layer(), layer::Miniboss);
    MiniBossController* health = o.getComponent<Boss03_02>()->BigBoss03_02.get();
    EXPECT_EQ(health->CurrentHealthEnemy, health->MaxHealthEnemy);
    EXPECT_FLOAT_EQ(health->enemyHealthBar->fillAmount, 1.0f);
}

TEST_F(Boss03Fight, HitsDuringTheShieldedSpecialDoNothing) {
    Boss03_02& boss = machine();
    boss.MiniBossAction = Boss03_02::AIAction::Special;
    boss.BossAction();
    seconds(1);
    // Fatal, because unchanged health says nothing about the shield unless it is up.
    ASSERT_TRUE(boss.isShield);
    const int before = boss.BigBoss03_02->CurrentHealthEnemy;
    heroDamage = kLethal;
    hit(boss.object(), 3);
    EXPECT_EQ(boss.BigBoss03_02->CurrentHealthEnemy, before);
    EXPECT_TRUE(doneAt.empty());
}

TEST_F(Boss03Fight, APunchOrIdleStartsWithTheShotIndexAtItsFirstValue) {
    Boss03_02& boss = machine();
    for (auto action : {Boss03_02::AIAction::Attack1, Boss03_02::AIAction::Idle}) {
        // A value other than the first is planted, so an action that failed to reset the index
        // would be caught.
        boss.indexAtk = Boss03_02::kGrenade;
        boss.MiniBossAction = action;
        boss.BossAction();
        EXPECT_EQ(boss.indexAtk, Boss03_02::kNone) << Boss03_02::ActionName(action);
    }
}

TEST_F(Boss03Fight, AKillDuringAPunchStopsItAndEndsTheLevelOnceFiveSecondsAfterDie) {
    Boss03_02& boss = machine();
    boss.MiniBossAction = Boss03_02::AIAction::Attack1;
    boss.BossAction();
    // Just past the wind-up, when the fist's collider is on and the kill falls in the middle of
    // the punch.
    seconds(Boss03_02::kPunchWindUp + 0.1);
    Collider* fist = boss.R_hand->object().getComponent<Collider>();
    ASSERT_TRUE(fist->enabled()) << "the punch is out";

    heroDamage = kLethal;
    hit(boss.object(), 2);
    const double killedAt = engine.clock().time();
    EXPECT_FALSE(fist->enabled()) << "a dead machine punches no more";
    // Leaves time for any later step of the interrupted punch to switch the fist on again, which
    // must not happen.
    seconds(2);
    EXPECT_FALSE(fist->enabled());
    EXPECT_EQ(boss.MiniBossAction, Boss03_02::AIAction::Die);
    EXPECT_TRUE(atkBossDone);

    // With the 2 s already run this makes 2.4 s plus kFinishDelay, the moment the level should
    // end, and 0.2 s to spare.
    seconds(0.4 + Boss03_02::kFinishDelay + 0.2);
    ASSERT_EQ(doneAt.size(), 1u);
    EXPECT_NEAR(doneAt[0] - killedAt, 2.4 + Boss03_02::kFinishDelay, 0.05);
    // The boss was hit twice, so a death handled twice would add a second entry by now.
    seconds(5);
    EXPECT_EQ(doneAt.size(), 1u);
}

}  // namespace
