// Missions: the counters of a level, the check of its three missions, the kill streak, and what
// a win pays and stores.

#include "menus/MissionManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/Prefs.h"
#include "play/Hero.h"

using namespace gunline;

namespace {

// The mission counters and the global game data are static, so they outlive a test and its engine.
// Each test therefore starts from a new store, default data and one MissionManager on its own
// object, and cleans the static side up when it ends. Missions are checked in two ways: straight
// through ListMission with an id, or through AddIDMissionWithLevel, which fills the manager's
// three slots for the level.
class Missions : public ::testing::Test {
  protected:
    void SetUp() override {
        prefs = std::make_unique<Prefs>();
        prefs->makeCurrent();
        DataGameGlobal::ResetToDefaults();
        engine.addSystem(tweens);
        manager = &engine.createObject("MissionManager").addComponent<MissionManager>();
    }
    // The empty count is needed beside the reset: the enemy count deliberately survives ResetData,
    // so two troops counted here would otherwise still be there in the next test.
    void TearDown() override {
        MissionManager::CountEnemies({});
        MissionManager::ResetCounters();
        DataGameGlobal::ResetToDefaults();
    }
    // Runs whole frames at 60 per second. The added 0.5 rounds to the nearest frame, so a product
    // that lands just under a whole number loses none: 2.9 s gives 174 frames, 0.2 s gives 12.
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) engine.frame(1.0 / 60.0);
    }
    SceneObject& enemy(const char* name) { return engine.createObject(name); }

    // Declared before the engine and so destroyed after it: the store is still there while the
    // engine's objects go.
    std::unique_ptr<Prefs> prefs;
    Engine engine;
    TweenSystem tweens;
    // Owned by its object in the engine, so the pointer must not be used once that object is
    // destroyed.
    MissionManager* manager = nullptr;
};

TEST_F(Missions, TheSpawnsResetClearsCountersAndResultsButKeepsTheEnemyCount) {
    EXPECT_EQ(MissionManager::Instance, manager);
    SceneObject& a = enemy("Ground01");
    SceneObject& b = enemy("Ground01");
    MissionManager::CountEnemies({Ref<SceneObject>(&a), Ref<SceneObject>(&b)});
    // Each field gets a value other than its default, so a zero or false afterwards can only come
    // from the reset.
    MissionManager::TimeClear = 75.5f;
    MissionManager::NumKillEnemy = 6;
    MissionManager::NumKillCombo = 3;
    MissionManager::numCoinMiss = 2;
    MissionManager::SwitchWeapon = true;
    manager->IsCompleteMission2 = true;
    manager->rewardCoin3 = 1000;

    manager->ResetData();  // the hero's spawn comes after the intro's count
    EXPECT_EQ(MissionManager::TimeClear, 0);
    EXPECT_EQ(MissionManager::NumKillEnemy, 0);
    EXPECT_EQ(MissionManager::NumKillCombo, 0);
    EXPECT_EQ(MissionManager::numCoinMiss, 0);
    EXPECT_FALSE(MissionManager::SwitchWeapon);
    EXPECT_FALSE(manager->IsCompleteMission2);
    EXPECT_EQ(manager->rewardCoin3, 0);
    EXPECT_EQ(MissionManager::NumAllEnemy, 2) << "two troops are still there to kill";

    // Instance is read only after a further frame, which carries the destruction out.
    engine.destroy(manager->object());
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(MissionManager::Instance, nullptr);
}

// A table of cases run against one baseline. Each case changes just what its mission looks at, and
// most limits are probed on the side that passes, the side that fails, or both.
TEST_F(Missions, EachKindCompletesOnItsOwnCondition) {
    struct Case {
        int id;
        std::function<void()> set;
        bool complete;
        int reward;
    };
    // The inner lambda copies both arguments, because it runs later from the table, when the
    // parameters of the outer one are gone.
    auto weapon = [](int n, bool switched) {
        return [=] {
            DataGameGlobal::IDBullet = n;
            MissionManager::SwitchWeapon = switched;
        };
    };
    // Limits are inclusive: 120.0 s still completes mission 1 and 120.02 s does not, a streak of
    // 10 completes mission 5 and 9 does not. A mission that isn't met has a reward of 0.
    const Case cases[] = {
        {1, [] { MissionManager::TimeClear = 120.0f; }, true, 1000},
        {1, [] { MissionManager::TimeClear = 120.02f; }, false, 0},
        {2, [] { MissionManager::NumAllEnemy = 0; }, true, 500},
        {2, [] { MissionManager::NumAllEnemy = 1; }, false, 0},
        {3, [] { MissionManager::NumKillEnemy = 10; }, true, 200},
        {4, [] { MissionManager::NumKillEnemy = 19; }, false, 0},
        {5, [] { MissionManager::NumKillCombo = 10; }, true, 200},
        {5, [] { MissionManager::NumKillCombo = 9; }, false, 0},
        {6, [] { MissionManager::SwitchWeapon = true; }, true, 500},
        {7,
         [] {
             // Mission 7 needs weapon 1 and a level that is a multiple of 5 together. Level 5 with
             // weapon 1 passes; the next two cases break one half each, level 6 with the right
             // weapon and level 10 with weapon 2.
             DataGameGlobal::IDLevel = 5;
             DataGameGlobal::IDBullet = 1;
         },
         true, 1000},
        {7,
         [] {
             DataGameGlobal::IDLevel = 6;
             DataGameGlobal::IDBullet = 1;
         },
         false, 0},
        {7,
         [] {
             DataGameGlobal::IDLevel = 10;
             DataGameGlobal::IDBullet = 2;
         },
         false, 0},
        {8, [] {}, false, 0},  // no hero: no lives left to keep
        {9, [] { MissionManager::numCoinMiss = 0; }, true, 200},
        {9, [] { MissionManager::numCoinMiss = 1; }, false, 0},
        {10, weapon(2, false), true, 1000},
        {10, weapon(2, true), false, 0},
        {11,
         [] {
             // Mission 11 joins a streak to a weapon: the same 10 kills pass with weapon 3 and
             // fail with weapon 1.
             MissionManager::NumKillCombo = 10;
             DataGameGlobal::IDBullet = 3;
         },
         true, 500},
        {11,
         [] {
             MissionManager::NumKillCombo = 10;
             DataGameGlobal::IDBullet = 1;
         },
         false, 0},
        {12, weapon(3, false), true, 1000},
        {13, [] { MissionManager::TimeClear = 180.0f; }, true, 1000},
        {14, weapon(5, false), true, 1000},
        {15, [] { MissionManager::TimeClear = 240.5f; }, false, 0},
        {16, weapon(4, false), true, 1000},
        {17, weapon(1, false), true, 1000},
        {17, weapon(3, false), false, 0},
        {18, weapon(6, false), true, 1000},
        {19, [] { MissionManager::NumKillCombo = 15; }, true, 200},
        {20,
         [] {
             MissionManager::NumKillCombo = 12;
             DataGameGlobal::IDBullet = 4;
         },
         true, 500},
    };
    for (const Case& c : cases) {
        // The baseline comes before the case's own change. With three enemies left and 500 s on
        // the clock, neither the kill-all mission nor a time mission can pass by accident.
        MissionManager::ResetCounters();
        MissionManager::NumAllEnemy = 3;
        MissionManager::TimeClear = 500;
        DataGameGlobal::ResetToDefaults();
        c.set();
        // Both outputs start out wrong, so a call that writes nothing fails. For mission 1 at
        // 120.02 s they start as true and -1 and must end as false and 0.
        bool complete = !c.complete;
        int reward = -1;
        MissionManager::ListMission(c.id, complete, reward);
        EXPECT_EQ(complete, c.complete) << "mission " << c.id;
        EXPECT_EQ(reward, c.reward) << "mission " << c.id;
    }
    // The nearest ids on both sides of 1 to 20, and a negative one. True and 77 are a pair no
    // mission in the table writes.
    for (int id : {0, 21, -1}) {
        bool complete = true;
        int reward = 77;
        MissionManager::ListMission(id, complete, reward);
        EXPECT_TRUE(complete) << id << " leaves the outputs alone";
        EXPECT_EQ(reward, 77) << id;
    }
}

TEST_F(Missions, KeepingEveryLifeNeedsAHeroWithAllFive) {
    struct Lives : Hero {
        int left = 5;
        SceneObject* heroObject() override { return nullptr; }
        int livesLeft() const override { return left; }
    } hero;
    engine.frame(0);
    Hero::PutIn(engine.activeScene(), hero);
    for (int left : {5, 4, 1}) {
        hero.left = left;
        bool complete = false;
        int reward = 0;
        MissionManager::ListMission(8, complete, reward);
        EXPECT_EQ(complete, left == 5) << left << " lives";
        EXPECT_EQ(reward, left == 5 ? 1000 : 0) << left << " lives";
    }
    // The hero is a local variable, so it must leave the scene before it goes out of scope.
    Hero::TakeOut(engine.activeScene(), hero);
}

TEST_F(Missions, EveryLevelHasItsThreeMissionsAndNoneOutsideTheLevels) {
    using Ids = MissionManager::SlotIds;
    EXPECT_EQ(*MissionManager::MissionsOfLevel(1), (Ids{3, 9, 1}));
    EXPECT_EQ(*MissionManager::MissionsOfLevel(5), (Ids{2, 6, 7}));
    EXPECT_EQ(*MissionManager::MissionsOfLevel(9), (Ids{4, 11, 8}));
    EXPECT_EQ(*MissionManager::MissionsOfLevel(21), (Ids{9, 2, 8}));
    EXPECT_EQ(*MissionManager::MissionsOfLevel(45), (Ids{17, 2, 8}));
    // Ties the two tables together: a level may only name ids that have a reward. The assert stops
    // the test before a null entry is dereferenced.
    for (int level = 1; level <= 45; ++level) {
        const MissionManager::SlotIds* ids = MissionManager::MissionsOfLevel(level);
        ASSERT_TRUE(ids) << "level " << level;
        for (int id : *ids) EXPECT_GT(MissionManager::RewardOf(id), 0) << "level " << level;
    }
    EXPECT_FALSE(MissionManager::MissionsOfLevel(0));
    EXPECT_FALSE(MissionManager::MissionsOfLevel(46));

    // No enemy is left, so a kill-all mission would complete if any slot were filled. The ids must
    // stay 0 instead.
    DataGameGlobal::IDLevel = 46;
    MissionManager::NumAllEnemy = 0;
    manager->AddIDMissionWithLevel();
    EXPECT_EQ(manager->IDMission1, 0) << "no check at all";
    EXPECT_FALSE(manager->IsCompleteMission1);
}

TEST_F(Missions, KillsWithinTheWindowMakeOneStreakAndALongerPauseStartsANewOne) {
    SceneObject& troop = enemy("Ground01");
    // The window runs from the latest kill, not from the first: ten kills 2.9 s apart span 26.1 s
    // and are still one streak.
    for (int i = 0; i < 10; ++i) {
        MissionManager::CountKill(troop);
        seconds(2.9);
    }
    EXPECT_EQ(MissionManager::NumKillCombo, 10);
    EXPECT_EQ(MissionManager::RunningStreak(), 10) << "2.9 s after the last kill it still runs";
    // Now 3.1 s have passed since the tenth kill. The running streak ends by time alone, with no
    // further kill needed.
    seconds(0.2);
    EXPECT_EQ(MissionManager::RunningStreak(), 0) << "over 3 s after the last kill";

    MissionManager::CountKill(troop);
    seconds(1);
    MissionManager::CountKill(troop);
    EXPECT_EQ(MissionManager::RunningStreak(), 2) << "a new streak began after the pause";
    EXPECT_EQ(MissionManager::NumKillCombo, 10) << "the best streak stays";
    // Ten kills and then two. The total takes every report, here all of the same troop, whatever
    // the streak does.
    EXPECT_EQ(MissionManager::NumKillEnemy, 12);

    MissionManager::ResetCounters();
    for (int i = 0; i < 4; ++i) {
        MissionManager::CountKill(troop);
        seconds(3.2);
    }
    EXPECT_EQ(MissionManager::NumKillCombo, 1) << "kills 3.2 s apart never chain";
}

TEST_F(Missions, ABossThatWasNeverCountedDoesNotStandInForATroopStillAlive) {
    SceneObject& first = enemy("Ground01");
    SceneObject& second = enemy("Ground01");
    SceneObject& boss = enemy("MrO");  // switched off in its arena when the count was taken
    // The count remembers which objects it was given, not just how many. Only their deaths lower
    // NumAllEnemy.
    MissionManager::CountEnemies({Ref<SceneObject>(&first), Ref<SceneObject>(&second)});
    DataGameGlobal::IDLevel = 5;  // 2, 6, 7: slot 1 is "kill all enemies"

    // From 2, the first troop's death leaves 1 and the boss's changes nothing, while both raise
    // NumKillEnemy.
    MissionManager::CountKill(first);
    MissionManager::CountKill(boss);
    manager->AddIDMissionWithLevel();
    EXPECT_EQ(MissionManager::NumAllEnemy, 1);
    EXPECT_EQ(MissionManager::NumKillEnemy, 2) << "the boss still counts as a kill";
    EXPECT_FALSE(manager->IsCompleteMission1);

    MissionManager::CountKill(second);
    MissionManager::CountKill(second);  // a second report of the same death lowers nothing
    // Calling the check again works the slots out anew: mission 2 was open with one enemy left and
    // completes at 0.
    manager->AddIDMissionWithLevel();
    EXPECT_EQ(MissionManager::NumAllEnemy, 0);
    EXPECT_TRUE(manager->IsCompleteMission1);
}

TEST_F(Missions, AWinPaysTheCompletedMissionsAndKeepsEveryMarkEverEarned) {
    DataGameGlobal::IDLevel = 5;  // 2, 6, 7
    DataGameGlobal::CoinOfPlayer = 100;
    const std::string key = DataGameGlobal::MissionKey(5);
    PlayerPrefsX::SetBoolArray(key, {false, true, false});  // mission 6 done in an earlier win
    prefs->setInt(DataGameGlobal::UnlockAchievement, 4);
    // Saved up front, so that the check for unsaved keys at the end speaks only for what the win
    // wrote.
    prefs->save();
    SceneObject& mark = engine.createObject("Mark");
    mark.transform().setLocalScale({0, 0, 1});
    manager->LogoCompleteMission3 = &mark.transform();

    MissionManager::NumAllEnemy = 0;
    DataGameGlobal::IDBullet = 1;
    manager->AddIDMissionWithLevel();
    // Must follow the check, which sets the flags and rewards that are paid and stored here.
    // Missions 2 and 7 pay 500 and 1000, and the achievement count goes from 4 to 6. Mission 6
    // isn't met this time, so it pays nothing but keeps its old mark.
    manager->ShowLogoComplete();
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 100 + 500 + 1000);
    EXPECT_EQ(prefs->getInt(DataGameGlobal::DataCoin), 1600);
    EXPECT_EQ(prefs->getInt(DataGameGlobal::UnlockAchievement), 6);
    EXPECT_EQ(PlayerPrefsX::GetBoolArray(key), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(prefs->unsavedKeys().empty()) << "every result flushed";
    // A little past Duration, so the mark's growth from scale 0 has ended.
    seconds(manager->Duration + 0.05);
    EXPECT_FLOAT_EQ(mark.transform().localScale().x, 1) << "the third mark grew in";
}

// ResetData fixes the level for the check and the store. Were the moved number used, mission 7
// would fail, as 6 is no multiple of 5, and the marks would land under level 6's key.
TEST_F(Missions, TheLevelWonIsTheLevelPlayedEvenIfAMarkerMovedTheNumberOn) {
    DataGameGlobal::IDLevel = 5;
    manager->ResetData();         // the hero's spawn
    DataGameGlobal::IDLevel = 6;  // a level-end marker touched before the win
    DataGameGlobal::IDBullet = 1;
    MissionManager::NumAllEnemy = 0;
    manager->AddIDMissionWithLevel();
    EXPECT_EQ(manager->IDMission3, 7) << "level 5's missions";
    EXPECT_TRUE(manager->IsCompleteMission3) << "weapon 1 on a multiple of 5";
    manager->ShowLogoComplete();
    EXPECT_EQ(PlayerPrefsX::GetBoolArray(DataGameGlobal::MissionKey(5)).size(), 3u);
    EXPECT_TRUE(PlayerPrefsX::GetBoolArray(DataGameGlobal::MissionKey(6)).empty());
}

}  // namespace
