// The hero's end of a life and of a level on small in-process scenes: the revive's timeline at
// a checkpoint, in an arena and before any checkpoint; game over with its slow motion and a
// life bought for coins; the completion popup with the difficulty's progress; the rating prompt.

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "data/PlayerPrefsX.h"
#include "data/RatingRecord.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonSystem.h"
#include "platform/core/Paths.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/DeathLine.h"
#include "play/GameController.h"
#include "play/RailFixture.h"
#include "play/SkeletonAnimController.h"
#include "scenarios/Scenario.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class HeroEnd : public RailTest {
  protected:
    // The test's own Prefs become the current store before anything reads a setting. The default
    // weapon is static and outlives a test, so it is set here and put back in the destructor.
    HeroEnd() {
        prefs.makeCurrent();
        Device::setHeadless(true);
        PlayerController::dafaultWeapon = 1;
    }
    ~HeroEnd() override {
        Device::setHeadless(false);
        PlayerController::dafaultWeapon = 1;
    }

    // The popups are created inactive, so that a test can tell when the game shows them.
    SceneObject& part(const std::string& name, bool active = true) {
        SceneObject& o = engine.createObject(name);
        o.setActive(active);
        return o;
    }
    SkeletonAnimController* look(const std::string& name) {
        return &part(name).addComponent<SkeletonAnimController>();
    }
    Button* button(const std::string& name) { return &part(name).addComponent<Button>(); }
    Text* text(const std::string& name) { return &part(name).addComponent<Text>(); }

    /// The hero at `at` with its looks, buttons, life icons and popups, and the camera rail.
    void layOut(Vec2 at) {
        hero = &makeHero(at);
        rail = &makeRail(at);
        hero->playerSkeleton = look("Hero Skeleton");
        hero->shieldSkeleton = look("Shield");
        hero->shieldSkeleton->object().setActive(false);
        hero->left = button("Left");
        hero->right = button("Right");
        hero->jump = button("Jump");
        hero->pause = button("Pause");
        hero->continuebtn = button("Continue");
        hero->joyStick = &part("Joystick");
        // Five icons for five lives: the first death leaves CurrentLife at 4.
        for (int i = 0; i < 5; ++i) hero->LifePLayer.push_back(&part("Life " + std::to_string(i)));
        hero->gameOverPopup = &part("GameOverPopup", false);
        hero->addNotipopup = &part("NotEnoughCoins", false);
        hero->missionComplete = &part("MissionComplete", false);
        // The completion popup starts at no size at all, so a scale of 1 later shows that it has
        // been grown.
        hero->missionComplete->transform().setLocalScale({0, 0, 0});
        hero->ratePopup = &part("RatePopup", false);
        hero->gameOver = look("GameOver");
        hero->gameOver->object().setActive(false);
        // Comes last, when every reference above has been filled in, so the scene begins with the
        // hero fully wired.
        begin();
    }
    // Also sets the zero that at() counts from. After DoneLevel() the lethal hit is ignored and
    // only this time mark matters.
    void die() {
        hero->CharacterDie();
        died_ = engine.clock().realtime();
    }
    /// Runs frames until `t` real seconds after the death.
    void at(double t) {
        // The time is absolute, counted from the last die() and not from the previous at(). Real
        // time is used because a game over slows and then stops game time. The small tolerance
        // keeps rounding from adding a frame, and the cap of 1800 frames, 30 seconds, keeps a
        // stuck clock from hanging the test.
        for (int i = 0; i < 60 * 30 && engine.clock().realtime() - died_ < t - 1e-6; ++i) frames(1);
    }
    // The hero is on "NoDie" while lethal hits are ignored and on "Player" when they count.
    bool onLayer(const char* name) const { return hero->object().layer() == layerIndex(name); }
    bool kinematic() const { return hero->object().getComponent<RigidBody>()->isKinematic(); }
    float timeScale() { return engine.clock().timeScale(); }

    Prefs prefs;

  private:
    double died_ = 0;
};

// --- revive -------------------------------------------------------------------------------------

TEST_F(HeroEnd, ARevivePlacesTheHeroAtTheLastCheckpointAndGivesItBackStepByStep) {
    layOut({0, 1});
    // The later entry, x 20, is the one the revive has to use. Its height of 9 differs from the
    // rail's 1 on purpose: the hero goes to the checkpoint's height while the camera rail stays at
    // its own.
    hero->ListCurrentCheckPoints = {{10, 9, 0}, {20, 9, 0}};  // crossed at y 1
    // Differs from the gun picked up next, so the check after the revive can tell the default
    // weapon from the one that was in hand.
    PlayerController::dafaultWeapon = 3;
    hero->SelectGun(5);  // a pickup in hand
    run(1);              // the player holds right all along
    die();
    EXPECT_TRUE(onLayer("NoDie"));
    EXPECT_FALSE(hero->left->interactable);

    // The checks come in pairs, 0.05 s on each side of a step. The steps are: revive at 1.2 s,
    // body awake at 2.6, hero and shield visible at 3.0, controls back at 3.7, and shield gone at
    // 6.2, five seconds after the revive.
    at(1.15);
    EXPECT_TRUE(hero->IsDie);
    EXPECT_NEAR(hero->transform().position().x, 0, 1e-4);

    at(1.25);
    EXPECT_FALSE(hero->IsDie);
    EXPECT_EQ(hero->transform().position(), (Vec3{20, 9, 0}));
    EXPECT_NEAR(cameraX(), 20, 1e-4);
    EXPECT_NEAR(rail->transform().position().y, 1, 1e-4);
    EXPECT_FLOAT_EQ(rail->transform().position().z, -10);
    EXPECT_EQ(DataGameGlobal::IDBullet, 3);
    // One less than the weapon number: weapon 3 goes with gun 2.
    EXPECT_EQ(DataGameGlobal::IDGun, 2);
    // The hero is already in its new place but stays hidden until the 3.0 s step.
    EXPECT_FALSE(hero->playerSkeleton->object().activeSelf());
    EXPECT_FALSE(hero->shieldSkeleton->object().activeSelf());
    EXPECT_TRUE(hero->isStopSmooth);

    // The body stays kinematic after the move, so it cannot fall before it is woken.
    at(2.55);
    EXPECT_TRUE(kinematic());
    at(2.65);
    EXPECT_FALSE(kinematic());

    at(2.95);
    EXPECT_FALSE(hero->shieldSkeleton->object().activeSelf());
    at(3.05);
    EXPECT_TRUE(hero->playerSkeleton->object().activeSelf());
    EXPECT_TRUE(hero->shieldSkeleton->object().activeSelf());

    // Right has been held since before the death, so a hero that obeyed it too early would already
    // have left x 20.
    at(3.65);
    EXPECT_FALSE(hero->left->interactable);
    EXPECT_NEAR(hero->transform().position().x, 20, 1e-4) << "no running before the controls";
    at(3.75);
    EXPECT_TRUE(hero->left->interactable);
    EXPECT_TRUE(hero->right->interactable);
    EXPECT_TRUE(hero->jump->interactable);
    EXPECT_TRUE(hero->joyStick->activeSelf());
    EXPECT_FALSE(hero->isStopSmooth);
    // About 0.3 s of running since the controls came back.
    at(4);
    EXPECT_GT(hero->transform().position().x, 21);

    at(6.15);
    EXPECT_TRUE(onLayer("NoDie"));
    EXPECT_TRUE(hero->shieldSkeleton->object().activeSelf());
    at(6.25);
    EXPECT_TRUE(onLayer("Player"));
    EXPECT_FALSE(hero->shieldSkeleton->object().activeSelf());
    EXPECT_EQ(hero->CurrentLife, 4);
}

TEST_F(HeroEnd, LethalHitsDuringTheShieldAreIgnored) {
    layOut({0, 0});
    die();
    at(3);
    // The hero is alive again but still on "NoDie", so this call must neither kill it nor take a
    // second life, which would leave 3.
    hero->CharacterDie();
    EXPECT_FALSE(hero->IsDie);
    EXPECT_EQ(hero->CurrentLife, 4);
}

TEST_F(HeroEnd, ASecondReviveKeepsItsWholeShieldDespiteTheFirstOnesPendingEnd) {
    layOut({0, 0});
    die();
    at(4);  // revived at 1.2 s, its shield pending until 6.2 s
    ASSERT_FALSE(hero->IsDie);
    hero->setHeroLayer("Player");  // a fall out of the map kills through the shield
    die();  // revived again at 1.2 s: its shield lasts until 6.2 s after this death
    // The first shield was due to end 6.2 - 4 = 2.2 s after this second death. If that pending end
    // still took effect, the hero would be on "Player" by now.
    at(3);
    EXPECT_TRUE(onLayer("NoDie")) << "past the first revive's end of shield";
    EXPECT_TRUE(hero->shieldSkeleton->object().activeSelf());
    at(6.15);
    EXPECT_TRUE(onLayer("NoDie"));
    at(6.25);
    EXPECT_TRUE(onLayer("Player"));
}

TEST_F(HeroEnd, ADeathDuringTheIntrosGraceRevivesWithTheWholeShield) {
    // The level's intro keeps the hero on "NoDie" for its first 2 s and then puts it on
    // "Player"; a revive in between keeps its own shield.
    layOut({0, 0});
    SceneObject& level = engine.createObject("GameController");
    auto& gc = level.addComponent<GameController>();
    gc.setEnabled(false);  // only its intro's timeline, no level build
    gc.Player = &hero->object();
    frames(1);
    // Back on the vulnerable layer, since on "NoDie" the death that follows would be ignored.
    hero->setHeroLayer("Player");
    die();
    // Started right after the death, so its two seconds run out in the middle of the revive, when
    // the hero must stay protected.
    gc.startRoutine(gc.ChangeLayerPlayer(2));
    at(2.5);
    EXPECT_TRUE(onLayer("NoDie")) << "the intro's grace ended during the revive";
    at(6.15);
    EXPECT_TRUE(onLayer("NoDie"));
    at(6.25);
    EXPECT_TRUE(onLayer("Player"));
}

TEST_F(HeroEnd, BeforeAnyCheckpointTheHeroGoesBackToWhereItSpawned) {
    layOut({3, 2});
    // Runs well away from the spawn point, so that coming back to (3, 2) cannot be mistaken for
    // staying in place.
    run(1);
    seconds(1);
    run(0);
    ASSERT_GT(hero->transform().position().x, 10);
    die();
    at(1.25);
    EXPECT_EQ(hero->transform().position(), (Vec3{3, 2, 0}));
    EXPECT_NEAR(cameraX(), 3, 1e-4);
    EXPECT_NEAR(rail->transform().position().y, 2, 1e-4);
}

TEST_F(HeroEnd, AHeroThatFellOutOfTheMapRevivesOntoTheFloorNotThroughIt) {
    layOut({0, 1});
    // The fall and the landing both need gravity on this body.
    hero->object().getComponent<RigidBody>()->setGravityScale(1);
    // A floor 1 thick centred on y 0 has its top at 0.5. The hero comes to rest at y 1.5, so the
    // revive point at 2.1 lets it drop 0.6.
    makeGround({20, 0}, {80, 1});
    hero->ListCurrentCheckPoints = {{20, 2.1f, 0}};  // a revive point just above the floor
    SceneObject& line = engine.createObject("DeathLine");
    line.setTag("DeadLine");
    line.setLayer(layerIndex("Ground"));
    line.transform().setPosition({0, -10, 0});
    line.addComponent<BoxCollider>().setSize({100, 1});
    // The line has a respawn marker of its own at (3, 6). The hero is nevertheless expected at x
    // 20, the checkpoint.
    line.addComponent<DeathLine>().maskPoint = &makeMarker("Respawn", {3, 6}).transform();
    frames(1);
    // The line's top is at -9.5, and the hero's box reaches 1 below its centre, so the two meet at
    // once.
    hero->transform().setPosition({0, -9, 0});  // falls out of the map
    auto* box = hero->object().getComponent<BoxCollider>();
    ASSERT_TRUE(until([&] { return hero->IsDie; }, 1)) << "the line kills";
    EXPECT_FALSE(box->enabled()) << "off while it is carried away from the line";
    // In the timeline above the body wakes 2.6 s after a death, so a limit of 3 s is enough.
    ASSERT_TRUE(until([&] { return !kinematic(); }, 3)) << "the revive wakes the body";
    EXPECT_TRUE(box->enabled()) << "a body that falls again has its collider";
    // Long enough to drop and settle. A hero whose collider stayed off would fall through and be
    // far below 1.5.
    seconds(2);
    EXPECT_NEAR(hero->transform().position().x, 20, 0.2f);
    EXPECT_NEAR(hero->transform().position().y, 1.5f, 0.05f) << "standing on the floor";
    EXPECT_EQ(hero->CurrentLife, 4);
}

TEST_F(HeroEnd, InsideAnArenaTheHeroComesBackRightOfTheEntryAndTheCameraStays) {
    layOut({0, 0});
    makeArena({5, 0});
    makeMarker("Lock (1)", {25.5f, 0});
    makeBoss({15, 3});
    makeGround({15, -2.5f}, {40, 1});
    // A checkpoint is on record, so the test shows that the arena's entry goes before it.
    hero->ListCurrentCheckPoints = {{1, 8, 0}};
    frames(1);
    run(1);
    seconds(1.2);
    run(0);
    // Lets the entry into the arena play out before its position and the camera are noted.
    seconds(6);
    ASSERT_TRUE(hero->isAtkBoss);
    const Vec3 entered = hero->PosCheckFightBoss;
    const Vec3 camera = rail->transform().position();

    // Moves the hero on from the entry before it dies, so that the return can be seen.
    run(1);
    seconds(0.5);
    die();
    at(1.25);
    // One unit to the right of the entry point, at the same height.
    EXPECT_EQ(hero->transform().position(), (entered + Vec3{1, 0, 0}));
    EXPECT_EQ(rail->transform().position(), camera);
    // In the open this flag is still set at the same moment, after the camera has been moved. Here
    // the camera stays where it was.
    EXPECT_FALSE(hero->isStopSmooth);
}

// --- game over ----------------------------------------------------------------------------------

TEST_F(HeroEnd, TheLastLifeSlowsTheGameForFiveRealSecondsThenFreezesItBehindThePopup) {
    layOut({0, 0});
    // On the last life the death leads to the game over and not to a revive.
    hero->CurrentLife = 1;
    die();
    frames(1);
    EXPECT_FLOAT_EQ(timeScale(), 0.1f);
    EXPECT_TRUE(hero->IsDie);
    EXPECT_FALSE(hero->pause->interactable);
    // The popup and the freeze come between these two checks. At a time scale of 0.1 the whole
    // wait is less than half a second of game time.
    at(4.75);
    EXPECT_FLOAT_EQ(timeScale(), 0.1f);
    EXPECT_FALSE(hero->gameOverPopup->activeSelf());
    at(4.9);
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_TRUE(hero->gameOverPopup->activeSelf());
    EXPECT_FALSE(hero->gameOver->object().activeSelf());
    EXPECT_EQ(hero->CurrentLife, 0);
    // Far longer than the 1.2 s after which an ordinary death revives the hero.
    seconds(3);
    EXPECT_TRUE(hero->IsDie) << "frozen: no revive comes";
}

// One try at buying a life: the coins held, how often the button is pressed, and what is left
// afterwards.
struct BuyCase {
    int coins;
    int presses;
    bool notice;  ///< the coins-short notice shows and nothing else happens
    int coinsLeft;
};

class BuyLife : public HeroEnd, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyLife, ALifeCostsTwoHundredCoinsAndIsBoughtOnce) {
    const BuyCase& c = GetParam();
    layOut({2, 0});
    hero->coinText = text("Coins");
    hero->CurrentLife = 1;
    DataGameGlobal::CoinOfPlayer = c.coins;
    die();
    // The popup is up by now and game time stands still, so the presses below must work while the
    // game is frozen.
    at(5);
    ASSERT_TRUE(hero->gameOverPopup->activeSelf());

    // The presses after the first arrive while the purchase is already running and must not charge
    // again.
    for (int i = 0; i < c.presses; ++i) {
        hero->object().sendMessage("OnClickBuyCurrentLife");  // the popup's buy button
        frames(1);
    }
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, c.coinsLeft);
    EXPECT_EQ(hero->addNotipopup->activeSelf(), c.notice);
    if (c.notice) {
        EXPECT_FLOAT_EQ(timeScale(), 0);
        EXPECT_EQ(hero->CurrentLife, 0);
        // Closes only the notice. The game-over popup stays and the hero stays dead, so the player
        // can still choose.
        hero->object().sendMessage("OnClickYesBtn");
        EXPECT_FALSE(hero->addNotipopup->activeSelf());
        seconds(3);
        EXPECT_TRUE(hero->IsDie);
        EXPECT_TRUE(hero->gameOverPopup->activeSelf());
        // The checks below are for a purchase that went through.
        return;
    }
    EXPECT_EQ(hero->coinText->text, std::to_string(c.coinsLeft));
    EXPECT_EQ(hero->CurrentLife, 1);
    EXPECT_TRUE(hero->LifePLayer[0]->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 1);

    // The screenshot zooms for about a second, then the revive starts at once.
    seconds(1.5);
    EXPECT_FALSE(hero->IsDie);
    EXPECT_FALSE(hero->isBuy);
    EXPECT_FALSE(hero->gameOverPopup->activeSelf());
    EXPECT_TRUE(hero->pause->interactable);
    EXPECT_EQ(hero->transform().position(), (Vec3{2, 0, 0}));
    // Still the one life that was bought: the revive itself takes none.
    EXPECT_EQ(hero->CurrentLife, 1);
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, c.coinsLeft);
}

// 199 is one coin short and 200 is just enough. With 400 and three presses a second charge would
// be affordable, so the 200 left show that only one was made.
INSTANTIATE_TEST_SUITE_P(HeroEnd, BuyLife,
                         ::testing::Values(BuyCase{199, 1, true, 199}, BuyCase{200, 1, false, 0},
                                           BuyCase{400, 3, false, 200}));

TEST_F(HeroEnd, ALifeGrantedFromOutsideRevivesAtOnceWithoutCharge) {
    layOut({2, 0});
    hero->CurrentLife = 1;
    DataGameGlobal::CoinOfPlayer = 50;
    die();
    at(5);
    // Calls the end of the purchase directly. The 50 coins are below the price and stay untouched,
    // and there is no screenshot to wait for, so a single frame is enough where the bought life
    // needs more than a second.
    hero->BuyLifeComplete();
    frames(1);
    EXPECT_FALSE(hero->IsDie);
    EXPECT_EQ(hero->CurrentLife, 1);
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 50);
    EXPECT_FALSE(hero->gameOverPopup->activeSelf());
}

// --- level completion ---------------------------------------------------------------------------

struct WinCase {
    // The state before a win and what it must leave once the popup has come up.
    int level;
    bool userSelect;
    int stored;     ///< progress of the difficulty before the win
    int nextLevel;  ///< IDLevel after the popup
    int progress;   ///< stored progress after the popup
    bool continueOn;
};

class LevelWin : public HeroEnd, public ::testing::WithParamInterface<WinCase> {};

TEST_P(LevelWin, ThePopupComesAfterThreeAndAHalfSecondsAndMovesTheProgressOn) {
    const WinCase& c = GetParam();
    DataGameGlobal::DifficultLevel = 1;
    const std::string key = DataGameGlobal::ProgressKey(1);
    prefs.setInt(key, c.stored);
    // Progress of a difficulty that is not being played, stored as a control: the win must write
    // only the key of difficulty 1.
    prefs.setInt(DataGameGlobal::ProgressKey(0), 40);
    DataGameGlobal::IDLevel = c.level;
    DataGameGlobal::IsUserSelectLevel = c.userSelect;
    DataGameGlobal::IDStage = 2;
    layOut({0, 0});
    hero->IndexStageTxt = text("Stage");
    hero->nameZoneMap = text("Zone");

    hero->DoneLevel();
    // The hero is already on "NoDie", so no life is lost. The call is needed for its time mark,
    // from which the steps below are counted.
    die();              // the win's start; a lethal hit now is ignored
    hero->DoneLevel();  // the exit touched again: the level is won once
    EXPECT_TRUE(DataGameGlobal::IsComplete);
    EXPECT_TRUE(hero->isNextLevel);
    EXPECT_TRUE(onLayer("NoDie"));
    // The component is switched off, yet the popup still has to come later, so the wait must not
    // depend on the hero being enabled.
    EXPECT_FALSE(hero->enabled());
    EXPECT_FALSE(hero->IsDie);
    EXPECT_EQ(hero->IndexStageTxt->text, "2");
    EXPECT_EQ(hero->nameZoneMap->text, "Zone 2");

    at(3.45);
    EXPECT_FALSE(hero->missionComplete->activeSelf());
    // The level number moves on only with the popup, so anything reading it during the wait still
    // sees the level that was won.
    EXPECT_EQ(DataGameGlobal::IDLevel, c.level);
    at(3.55);
    EXPECT_TRUE(hero->missionComplete->activeSelf());
    EXPECT_FALSE(hero->playerSkeleton->object().activeSelf());
    // By now the popup, which started at scale 0, has grown to full size.
    at(4.1);
    EXPECT_NEAR(hero->missionComplete->transform().localScale().x, 1, 1e-4);
    EXPECT_EQ(DataGameGlobal::IDLevel, c.nextLevel);
    EXPECT_EQ(prefs.getInt(key), c.progress);
    EXPECT_EQ(prefs.getInt(DataGameGlobal::ProgressKey(0)), 40) << "other difficulties keep theirs";
    EXPECT_EQ(hero->continuebtn->interactable, c.continueOn);
}

// The replay of level 3 moves the level to 4 and leaves the stored 10 alone. Both wins at 45 stay
// at 45 and switch the continue button off, however the level was reached.
INSTANTIATE_TEST_SUITE_P(HeroEnd, LevelWin,
                         ::testing::Values(WinCase{3, true, 10, 4, 10, true},  // a replay
                                           WinCase{7, false, 7, 8, 8, true},   // a new level
                                           WinCase{10, true, 10, 11, 11, true},
                                           WinCase{45, false, 45, 45, 45, false},
                                           WinCase{45, true, 45, 45, 45, false}));

TEST_F(HeroEnd, ALevelEndMarkerAndTheWinTogetherMoveTheLevelOnOnce) {
    DataGameGlobal::IDLevel = 7;
    DataGameGlobal::IsUserSelectLevel = true;
    layOut({0, 0});
    // The marker moves the number on as the hero touches it, then the exit wins the level.
    DataGameGlobal::IDLevel += 1;
    hero->DoneLevel();
    die();
    at(4.1);
    // The marker has already made it 8. A win that added one of its own would give 9, and the
    // stored progress would be one too far as well.
    EXPECT_EQ(DataGameGlobal::IDLevel, 8);
    EXPECT_EQ(prefs.getInt(DataGameGlobal::ProgressKey(0)), 8);
}

// Adds the system that plays skeleton animations, for the one test that needs a victory of real
// length. The system is a member, so it is taken out of the engine in the destructor, while it
// still exists.
class HeroVictory : public HeroEnd {
  protected:
    HeroVictory() { engine.addSystem(skeletons); }
    ~HeroVictory() override { engine.removeSystem(skeletons); }
    SkeletonSystem skeletons;
};

TEST_F(HeroVictory, TheLevelsLabelsAreSetWhenTheVictoryEnds) {
    DataGameGlobal::IDStage = 3;
    layOut({0, 0});
    auto& anim = hero->playerSkeleton->object().addComponent<SkeletonAnimation>();
    anim.setSkeletonData(SkeletonData::loadFile(assetsRoot() + "/skeletons/Hero1.json", "Hero1"));
    ASSERT_TRUE(anim.valid());
    // With an animation attached the labels wait until it ends. In the tests above the hero has
    // none, and the labels are there as soon as the level is won.
    hero->playerSkeleton->animator = &anim;
    hero->IndexStageTxt = text("Stage");
    hero->DoneLevel();
    die();
    at(0.9);  // "victory2" lasts a second
    EXPECT_EQ(hero->IndexStageTxt->text, "");
    at(1.1);
    EXPECT_EQ(hero->IndexStageTxt->text, "3");
}

// --- rating prompt ------------------------------------------------------------------------------

class RatePrompt : public HeroEnd {
  protected:
    /// Wins `level` and waits for the completion popup.
    void win(int level) {
        // Set before the scene is laid out, since the level won decides whether the prompt
        // appears.
        DataGameGlobal::IDLevel = level;
        layOut({0, 0});
        hero->rateMessageTxt = text("Message");
        hero->rateTitleTxt = text("Title");
        hero->rateDislikeTxt = text("Dislike");
        hero->rateNoThanksTxt = text("NoThanks");
        hero->rateFiveStarTxt = text("RateFiveStar");
        hero->rateUrl = "https://example.org/gunline";
        hero->DoneLevel();
        die();
        // Just past the 3.5 s at which the completion popup comes up.
        at(3.6);
    }
};

TEST_F(RatePrompt, AFirstTimePlayerIsAskedAfterLevelFiveWithTheEnglishTexts) {
    win(5);
    ASSERT_TRUE(hero->ratePopup->activeSelf());
    EXPECT_EQ(hero->rateTitleTxt->text, "Rate me 5 stars");
    EXPECT_EQ(hero->rateFiveStarTxt->text, "Rate me 5 stars");
    EXPECT_EQ(hero->rateDislikeTxt->text, "Dislike it");
    EXPECT_EQ(hero->rateNoThanksTxt->text, "No, thanks");
    // A search backwards from position 0 can match only at the very start, so this checks how the
    // message begins and leaves the rest of its text free.
    EXPECT_EQ(hero->rateMessageTxt->text.rfind("I am a programmer working very hard", 0), 0u);
}

// One earlier answer, the level then won, and whether the prompt should show.
struct ReturnCase {
    const char* answer;  ///< the stored flag ("" never answered)
    int level;
    bool shown;
};

class RateReturn : public RatePrompt, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(RateReturn, TheStoredAnswerDecidesWhetherItComesBack) {
    // A flag is stored only when the case names one, and before the win, because the prompt is
    // decided during it.
    if (*GetParam().answer) PlayerPrefsX::SetBool(GetParam().answer, true);
    win(GetParam().level);
    EXPECT_EQ(hero->ratePopup->activeSelf(), GetParam().shown);
}

// After "Dislike" it returns at 15 and 45 but not at 5 or 10. After "NoThanks" it returns at 10, a
// multiple of five, but not at 12. After "Rated" it stays away.
INSTANTIATE_TEST_SUITE_P(
    RatePrompt, RateReturn,
    ::testing::Values(ReturnCase{"", 6, false}, ReturnCase{"", 15, false},
                      ReturnCase{"Dislike", 5, false}, ReturnCase{"Dislike", 10, false},
                      ReturnCase{"Dislike", 15, true}, ReturnCase{"Dislike", 45, true},
                      ReturnCase{"NoThanks", 10, true}, ReturnCase{"NoThanks", 12, false},
                      ReturnCase{"Rated", 5, false}, ReturnCase{"Rated", 30, false}));

TEST_F(RatePrompt, EachAnswerHidesThePromptAndStoresAllThreeFlags) {
    struct Case {
        const char* name;
        const char* button;  ///< the message the popup's button sends the hero
        int doneRating;
        bool rated, dislike, noThanks;
    };
    const Case cases[] = {
        {"rate", "OnRateMeButton", 3, true, false, false},
        {"dislike", "OnDislikeButton", -3, false, true, false},
        {"no thanks", "OnNoThanks", -1, false, false, true},
    };
    // Won once; all three answers are then given on the same popup.
    win(5);
    const std::string dir = scenario::tempDir("rate-answers");
    const std::string tracePath = dir + "/trace.jsonl";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // None of the three answers stores 2, so a match afterwards shows that the value was
        // written.
        prefs.setInt(DataGameGlobal::IsDoneRating, 2);
        // Starts from the opposite of the expected value, so the answer has to change it. The
        // other two flags carry over from the case before: "no thanks" has to clear the "dislike"
        // that was just stored.
        PlayerPrefsX::SetBool(DataGameGlobal::Rated, !c.rated);
        // The previous answer has hidden the popup, so it is shown again.
        hero->ratePopup->setActive(true);
        // Every case uses the same path, so opening has to start an empty trace: "dislike" expects
        // no opened address although "rate" has just recorded one.
        Trace::open(tracePath);
        hero->object().sendMessage(c.button);  // the disabled hero still takes it
        Trace::close();
        EXPECT_FALSE(hero->ratePopup->activeSelf());
        EXPECT_EQ(prefs.getInt(DataGameGlobal::IsDoneRating), c.doneRating);
        EXPECT_EQ(PlayerPrefsX::GetBool(DataGameGlobal::Rated), c.rated);
        EXPECT_EQ(PlayerPrefsX::GetBool(DataGameGlobal::Dislike), c.dislike);
        EXPECT_EQ(PlayerPrefsX::GetBool(DataGameGlobal::NoThanks), c.noThanks);
        std::vector<std::string> opened;
        std::ifstream in(tracePath);
        // The trace holds one JSON object on each line; only the events for opened addresses are
        // collected.
        for (std::string line; std::getline(in, line);) {
            auto ev = nlohmann::json::parse(line);
            if (ev["ev"] == "url_opened") opened.push_back(ev["url"]);
        }
        // Comparing whole lists also catches an address that is opened twice.
        EXPECT_EQ(opened, c.rated ? std::vector<std::string>{"https://example.org/gunline"}
                                  : std::vector<std::string>{});
    }
    // Only web addresses open.
    hero->rateUrl = "file:///etc/passwd";
    Trace::open(tracePath);
    hero->OnRateMeButton();
    Trace::close();
    std::ifstream in(tracePath);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The press was traced, but no event for an opened address may appear anywhere in the file.
    EXPECT_EQ(all.find("url_opened"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
