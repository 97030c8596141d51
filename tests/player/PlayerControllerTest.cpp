// The hero as the player steers it: running and facing, the jump, contacts by tag, lives and
// death, the chosen hero's look, and choosing a weapon by the number keys.

#include "player/PlayerController.h"

#include <gtest/gtest.h>

#include "data/PlayerPrefsX.h"
#include "play/Hero.h"
#include "player/PlayerFixture.h"

using namespace gunline;
using gunline::testing::HeroTest;

namespace {

// Drives the hero with simulated input on a small physics level and checks its motion, lives,
// looks and weapon. Most tests call build(), which lays the ground, starts the hero, equips a
// weapon and lets it settle; then they steer, run frames and read the hero's fields, the stored
// preferences or the trace. startTrace() comes before build() so that events from the start are
// recorded. traced() closes the trace, so it is read only once the play of interest is over.
class HeroPlay : public HeroTest {};

TEST_F(HeroPlay, AnyTiltRunsAtFullSpeedAndReleaseStopsAtOnceKeepingTheFacing) {
    build();
    float x0 = heroAt().x;
    tilt(0.1f);
    seconds(1);
    EXPECT_FLOAT_EQ(body().velocity().x, 9) << "1.8 × 5, whatever the tilt";
    EXPECT_NEAR(heroAt().x - x0, 9, 0.5);
    // Facing is the sign of the x scale and 3 is the hero's size, so turning left gives -3 and
    // leaves y alone.
    EXPECT_EQ(hero->transform().localScale(), (Vec3{3, 3, 1}));
    EXPECT_TRUE(PlayerController::isRight);
    EXPECT_TRUE(hero->isMove);
    EXPECT_EQ(animation(), "move");

    tilt(0);
    frames(1);
    EXPECT_EQ(body().velocity().x, 0);
    EXPECT_FALSE(hero->isMove);
    EXPECT_EQ(hero->transform().localScale().x, 3);

    tilt(-0.3f);
    frames(2);
    EXPECT_FLOAT_EQ(body().velocity().x, -9);
    EXPECT_EQ(hero->transform().localScale(), (Vec3{-3, 3, 1}));
    EXPECT_FALSE(PlayerController::isRight);
    EXPECT_FALSE(DataGameGlobal::IsRight);
    // Zero tilt stops the run but must not touch the facing, otherwise a hero who stops would snap
    // back to the right.
    tilt(0);
    frames(2);
    EXPECT_EQ(body().velocity().x, 0);
    EXPECT_EQ(hero->transform().localScale().x, -3) << "still facing left";
    frames(1);
    EXPECT_EQ(animation(), "idle");
}

// The parameter is the tag of the ground, which also picks its physics layer when a layer of that
// name exists.
class HeroLanding : public HeroTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeroLanding, OneJumpAtATimeAndLandingAllowsTheNext) {
    build(1, 0, GetParam());
    ASSERT_TRUE(hero->isGrounded);
    tap("jump");
    EXPECT_TRUE(hero->isJump);
    EXPECT_GT(body().velocity().y, 14) << "17 up, less a frame of gravity";
    EXPECT_EQ(animation(), "jump_X3");

    // The second press comes while the hero is still rising. A new jump would set the speed back
    // to about 17, so a lower speed than before proves the press was ignored.
    seconds(0.2);
    float rising = body().velocity().y;
    float height = heroAt().y;
    tap("jump");
    EXPECT_LT(body().velocity().y, rising) << "the second press does nothing";
    EXPECT_GT(heroAt().y, height);

    seconds(2.5);
    EXPECT_FALSE(hero->isJump) << "landed on " << GetParam();
    tap("jump");
    EXPECT_TRUE(hero->isJump);
    EXPECT_GT(body().velocity().y, 14);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, HeroLanding, ::testing::Values("Ground", "Box", "Rock"));

TEST_F(HeroPlay, LandingOnAnUntaggedSurfaceDoesNotEndTheJump) {
    build();
    // The plank spans x from 2 to 6 with its top at 1.6. Running for 0.4 s at 9 units a second
    // covers 3.6 units, which brings the hero down on it.
    makeGround({4, 1.5f}, {4, 0.2f}, "Untagged");
    tap("jump");
    tilt(1);
    seconds(0.4);
    tilt(0);
    seconds(1.5);
    // The hero is 1.8 tall, so its centre is at 2.5 on the plank but only 0.9 on the ground; 2
    // tells the two apart.
    ASSERT_GT(heroAt().y, 2) << "stands on the plank";
    EXPECT_TRUE(hero->isJump);
    tap("jump");
    EXPECT_LT(body().velocity().y, 1) << "no jump until a landing that counts";
}

TEST_F(HeroPlay, WalkingOffALedgeStillAllowsAJumpInMidFall) {
    makeGround({-3, -0.5f}, {6, 1});  // ends at x = 0
    // The null tag leaves out the long ground that build() normally lays, so there is nothing to
    // land on past the ledge.
    build(1, -2, nullptr);
    ASSERT_TRUE(hero->isGrounded);
    tilt(1);
    while (heroAt().x < 1.5f) frames(1);
    // At x = 1.5 the hero's box, 0.45 to each side, is clear of the edge. Six more frames build up
    // falling speed.
    frames(6);
    ASSERT_LT(body().velocity().y, -1) << "falling";
    // Falling does not set isJump, and that is why the press below is accepted in mid-air.
    ASSERT_FALSE(hero->isJump);
    tap("jump");
    EXPECT_TRUE(hero->isJump);
    EXPECT_GT(body().velocity().y, 14);
}

/// A solid enemy bullet flying at the hero from the right.
SceneObject& fireAtHero(Engine& engine, Vec3 heroAt) {
    SceneObject& o = engine.createObject("Enemy Bullet");
    o.setTag("BulletEnemy");
    o.setLayer(layerIndex("BulletEnemy"));
    // From 2 units away at 10 units a second the bullet arrives in under 0.2 s, well inside the
    // 0.5 s the tests wait.
    o.transform().setPosition({heroAt.x + 2, heroAt.y, 0});
    o.addComponent<BoxCollider>().setSize({0.2f, 0.2f});
    auto& b = o.addComponent<RigidBody>();
    // Without gravity the bullet stays level and cannot drop below the hero.
    b.setGravityScale(0);
    b.setVelocity({-10, 0});
    return o;
}

TEST_F(HeroPlay, AnEnemyBulletHurtsOnlyOffTheShieldWhileTheDeadLineAlwaysKills) {
    startTrace();
    build();
    hero->setHeroLayer("NoDie");
    // The reference turns false once its object is destroyed, which is how the test tells a spent
    // bullet from a surviving one.
    Ref<SceneObject> blocked(&fireAtHero(engine, heroAt()));
    seconds(0.5);
    EXPECT_TRUE(blocked) << "the bullet is not destroyed";
    EXPECT_EQ(hero->CurrentLife, 5);
    EXPECT_FALSE(hero->IsDie);
    // Removed before the shield comes off, so the surviving bullet cannot be the one that hurts
    // the hero next.
    engine.destroy(*blocked);

    hero->setHeroLayer("Player");
    Ref<SceneObject> lethal(&fireAtHero(engine, heroAt()));
    seconds(0.5);
    EXPECT_FALSE(lethal);
    EXPECT_EQ(hero->CurrentLife, 4);
    EXPECT_TRUE(hero->IsDie);
    // Dying moves the hero and its finger point to the shield layer, so bullets cannot hurt it
    // again while it lies dead.
    EXPECT_EQ(hero->object().layer(), layerIndex("NoDie"));
    EXPECT_EQ(hero->fingerPoint->layer(), layerIndex("NoDie"));
    EXPECT_TRUE(body().isKinematic());
    // The icon to hide has the index of the life being lost: five lives, so index 4.
    EXPECT_FALSE(hero->LifePLayer[4]->activeSelf());
    EXPECT_TRUE(hero->LifePLayer[3]->activeSelf());
    EXPECT_EQ(animation(), "dead");
    auto lost = traced("life_lost");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]["CurrentLife"], 4);
}

TEST_F(HeroPlay, FallingOntoTheDeadLineKillsEvenUnderTheShield) {
    build();
    // The top of the box is at 3.5 and the hero's feet start at 4.1, so it drops 0.6 onto it.
    makeGround({30, 3}, {4, 1}, "DeadLine");
    hero->setHeroLayer("NoDie");
    hero->transform().setPosition({30, 5, 0});
    seconds(1);
    EXPECT_TRUE(hero->IsDie);
    EXPECT_EQ(hero->CurrentLife, 4);
}

TEST_F(HeroPlay, TheLastLifeStartsGameOverInsteadOfARevive) {
    startTrace();
    build();
    hero->CurrentLife = 1;
    hero->CharacterDie();
    EXPECT_EQ(hero->CurrentLife, 0);
    EXPECT_FALSE(hero->LifePLayer[0]->activeSelf());
    // Longer than the revive delay, so a revive wrongly started would show in the trace by now.
    seconds(2);
    EXPECT_TRUE(hero->IsDie);
    EXPECT_EQ(prefs->getInt(DataGameGlobal::CurrentLife), 0);
    hero->TakeDame(1);  // a draining volume at zero lives
    EXPECT_EQ(hero->CurrentLife, 0);
    EXPECT_EQ(traced("game_over").size(), 1u);
    EXPECT_TRUE(traced("revive").empty());
    EXPECT_EQ(traced("life_lost").size(), 1u) << "no life was lost the second time";
}

TEST_F(HeroPlay, ADeathWithLivesLeftRevivesAfterTheDelay) {
    startTrace();
    build();
    hero->CharacterDie();
    seconds(1);
    EXPECT_TRUE(hero->IsDie);
    // Still dead after 1 s and back by 1.5 s: the delay lies between the two.
    seconds(0.5);
    EXPECT_FALSE(hero->IsDie);
    EXPECT_EQ(traced("revive").size(), 1u);
    EXPECT_TRUE(traced("game_over").empty());
}

TEST_F(HeroPlay, TakeDameHidesOnlyTheIconOfTheCurrentLifeAndStoresWhatIsLeft) {
    build();
    hero->CurrentLife = 3;
    hero->TakeDame(2);
    EXPECT_EQ(hero->CurrentLife, 1);
    // Only index 3 - 1 = 2 goes dark. The icon at index 1 stays lit although two lives were taken,
    // since icons are not redrawn from the count.
    EXPECT_FALSE(hero->LifePLayer[2]->activeSelf());
    EXPECT_TRUE(hero->LifePLayer[1]->activeSelf());
    EXPECT_TRUE(hero->LifePLayer[0]->activeSelf());
    EXPECT_FALSE(hero->IsDie) << "losing lives alone is no death";
    EXPECT_EQ(prefs->getInt(DataGameGlobal::CurrentLife), 1);
}

TEST_F(HeroPlay, TakeDameNeverLeavesFewerThanNoLivesInMemoryOrInTheStore) {
    build();
    struct Case {
        int lives, amount;
    };
    // More than there is (a damage volume on the last life), and a count already below zero.
    for (Case c : {Case{2, 3}, Case{1, 1}, Case{0, 1}, Case{-2, 1}}) {
        hero->CurrentLife = c.lives;
        hero->TakeDame(c.amount);
        EXPECT_EQ(hero->CurrentLife, 0) << c.lives << " lives, " << c.amount << " taken";
        EXPECT_EQ(prefs->getInt(DataGameGlobal::CurrentLife), 0) << c.lives << " lives";
    }
}

TEST_F(HeroPlay, ASecondDeathInTheSameFrameDoesNothing) {
    startTrace();
    build();
    hero->CharacterDie();
    // No frame runs between the two calls, so the first must mark the hero dead at once for the
    // second to be turned away.
    hero->CharacterDie();
    EXPECT_EQ(hero->CurrentLife, 4);
    frames(1);
    EXPECT_EQ(traced("life_lost").size(), 1u);
}

struct HeroIdCase {
    // An id from 0 to 5 picks the skeleton at that index and weapon id + 1; outside that range the
    // first skeleton is used and the weapon is left alone.
    int id;
    const char* skeleton;
    int weapon;  ///< IDBullet after start, when it was 3 before
};

class HeroLook : public HeroTest, public ::testing::WithParamInterface<HeroIdCase> {};

TEST_P(HeroLook, TheChosenHeroBringsItsSkeletonAndItsOwnWeapon) {
    const HeroIdCase& c = GetParam();
    DataGameGlobal::IDCharacter = c.id;
    // The level is put together by hand because build() would equip its own weapon and hide what
    // the hero chose at its start.
    makeGround({0, -0.5f}, {40, 1});
    // A weapon that neither valid case brings, so a 3 afterwards means it was not changed.
    DataGameGlobal::IDBullet = 3;
    makeHero({0, 1});
    frames(1);
    EXPECT_EQ(hero->CharacterAnim->skeletonName.name, c.skeleton);
    EXPECT_TRUE(hero->CharacterAnim->valid());
    EXPECT_EQ(DataGameGlobal::IDBullet, c.weapon);
    // The id is stored as given, even when it is out of range and the first skeleton stands in.
    EXPECT_EQ(prefs->getInt(DataGameGlobal::KeyIDCharacter), c.id);
}

// Id 5 gives "Hero6" and weapon 6, the last valid pair. Ids 6 and -1 lie just outside the list on
// either side.
INSTANTIATE_TEST_SUITE_P(Ids, HeroLook,
                         ::testing::Values(HeroIdCase{0, "Hero1", 1}, HeroIdCase{5, "Hero6", 6},
                                           HeroIdCase{6, "Hero1", 3}, HeroIdCase{-1, "Hero1", 3}));

TEST_F(HeroPlay, NumberKeysOneToSevenChooseTheWeaponAndItsSkin) {
    startTrace();
    build(1);
    // Six distinct values, so each result names its slot: weapon 5 takes the entry at index 4,
    // which is 15. Weapon 7 has no entry here and deals 200.
    hero->Dame = {11, 12, 13, 14, 15, 16};
    struct Row {
        const char* key;
        int weapon;
        const char* skin;
        float coolDown;
        int damage;
    };
    // Keys 8, 9 and 0 follow 7 and expect its values again, which shows that they change nothing.
    // Key 1 comes last because the hero already starts on weapon 1.
    for (Row r : {Row{"5", 5, "gun05", 0.75f, 15}, Row{"2", 2, "gun02", 0.05f, 12},
                  Row{"7", 7, "gun07", 2.0f, 200}, Row{"8", 7, "gun07", 2.0f, 200},
                  Row{"9", 7, "gun07", 2.0f, 200}, Row{"0", 7, "gun07", 2.0f, 200},
                  Row{"1", 1, "gun01", 0.15f, 11}}) {
        pressKey(r.key);
        EXPECT_EQ(DataGameGlobal::IDBullet, r.weapon) << "key " << r.key;
        EXPECT_EQ(DataGameGlobal::IDGun, r.weapon - 1) << "key " << r.key;
        EXPECT_EQ(skin(), r.skin) << "key " << r.key;
        EXPECT_FLOAT_EQ(hero->timeAmt, r.coolDown) << "key " << r.key;
        EXPECT_EQ(hero->PlayerDame, r.damage) << "key " << r.key;
    }
    std::vector<int> changes;
    for (auto& e : traced("weapon")) changes.push_back(e["IDBullet"]);
    // The leading 1 is the weapon equipped by build(). The three keys without a weapon add no
    // events.
    EXPECT_EQ(changes, (std::vector<int>{1, 5, 2, 7, 1}));
    // build() resets the mission counters after equipping, so this can only come from the key
    // presses.
    EXPECT_TRUE(MissionManager::SwitchWeapon);
}

TEST_F(HeroPlay, SelectGunStopsFiringAndEquipsTheWeapon) {
    build(2);
    toggleAutoFire();
    frames(3);
    ASSERT_TRUE(flame().burning);
    hero->SelectGun(4);
    // Checked before another frame runs: SelectGun itself must put the flame out, while the
    // selector below needs one more frame.
    EXPECT_FALSE(flame().burning);
    EXPECT_FALSE(hero->isAutoFire);
    EXPECT_EQ(DataGameGlobal::IDGun, 3);
    EXPECT_EQ(skin(), "gun04");
    frames(1);
    EXPECT_EQ(hero->indexAutoFire, 0) << "the selector is back at idle";
}

TEST_F(HeroPlay, TheSceneReachesTheHeroThroughItsLink) {
    build(3);
    ASSERT_EQ(gunline::Hero::Find(), hero->object().getComponent<gunline::Hero>());
    ASSERT_NE(gunline::Hero::Find(), nullptr);
    gunline::Hero& link = *gunline::Hero::Find();
    EXPECT_EQ(link.FingerPoint(), hero->fingerPoint.get());
    link.SetDefaultWeapon(6);
    EXPECT_EQ(PlayerController::dafaultWeapon, 6);
    EXPECT_EQ(link.DefaultWeapon(), 6);
    // Weapons count from 1 but gun skins from 0, so weapon 6 gives IDGun 5, and SetGunSkin(5)
    // shows "gun06".
    DataGameGlobal::IDBullet = 6;
    link.SetUpFiring();
    link.SetGunSkin(5);
    EXPECT_EQ(DataGameGlobal::IDGun, 5);
    EXPECT_EQ(skin(), "gun06");
    EXPECT_FALSE(link.isDead());
    hero->CharacterDie();
    EXPECT_TRUE(link.isDead());
    EXPECT_TRUE(gunline::Hero::Find()->isDead());
}

}  // namespace
