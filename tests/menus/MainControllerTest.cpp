// The menu's shop on a bare controller: the upgrade formula as the upgrade button stores it,
// hero purchases at and below their price, records that are too short, and the popups the
// shop opens.

#include "menus/MainController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/DataGameGlobal.h"
#include "data/HeroRecords.h"
#include "data/PlayerPrefsX.h"
#include "data/SaveInfoCharacter.h"
#include "menus/DemoBullet.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/Prefs.h"

using namespace gunline;

namespace {

// The fixture puts a controller on a small object tree with just two popups wired. Tests that need
// more, such as the shop popup, the volume buttons or the demo stage, add it themselves. Calls go
// straight to the click handlers, and frames() lets the tweens they start play out.
class Shop : public ::testing::Test {
  protected:
    void SetUp() override {
        // The static helpers such as PlayerPrefsX work on the current store, so each test makes
        // its own Prefs current and resets the global game data, which would otherwise carry over
        // from the test before.
        prefs.makeCurrent();
        DataGameGlobal::ResetToDefaults();
        Log::setConsoleLevel(LogLevel::Error);
        engine.addSystem(tweens);
        SceneObject& root = engine.createObject("MenuShop");
        noti = &engine.createObject("NotiPopup", &root);
        // A popup is closed at x and y scale 0 and open at 1, which is what the tests read to see
        // whether it was shown.
        noti->transform().setLocalScale({0, 0, 1});
        heroes = &engine.createObject("HeroPopup", &root);
        heroes->transform().setLocalScale({0, 0, 1});
        mc = &root.addComponent<MainController>();
        mc->notiPopup = noti;
        mc->heroPopup = &heroes->transform();
    }
    void TearDown() override {
        // tweens is declared after engine and is therefore destroyed first, so the engine has to
        // let go of it here.
        engine.removeSystem(tweens);
        DataGameGlobal::ResetToDefaults();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    /// Starts the controller (the first frame), with `coins` stored.
    void open(int coins) {
        // The coins have to be stored before the first frame, because the controller takes them
        // over when it starts. Saving them at once keeps this key out of the later checks for
        // unsaved keys.
        prefs.setInt(DataGameGlobal::DataCoin, coins);
        prefs.save();
        frames(1);
    }
    static std::vector<int> stored(const std::string& key) {
        return PlayerPrefsX::GetIntArray(key);
    }
    static const std::string& levelsKey(int h) { return SaveInfoCharacter::CharacterID[size_t(h)]; }
    static const std::string& pricesKey(int h) {
        return SaveInfoCharacter::CharacterIDPrice[size_t(h)];
    }
    static const std::string& damesKey(int h) {
        return SaveInfoCharacter::CharacterIDDame[size_t(h)];
    }

    Prefs prefs;
    Engine engine;
    TweenSystem tweens;
    MainController* mc = nullptr;
    SceneObject* noti = nullptr;
    SceneObject* heroes = nullptr;
};

struct FormulaRow {
    int weapon;
    int dame1, dame2, dame10, dame20;  // damage in play at levels 1, 2, 10 and 20
};

// The expected damage already includes the added fifth. For weapon 0 at level 2, a whole base of
// 19 gives 19 + 3 = 22. The price stored beside level L is that of the next upgrade, so it is 200
// at level 1 and 2100 at level 20.
TEST_F(Shop, UpgradesStoreThePriceAndDamageOfTheFormulaAtEveryLevel) {
    // base(w, L) + the integer part of a fifth of it; the next upgrade costs 100 × L + 100.
    const FormulaRow rows[] = {
        {0, 10, 22, 51, 87}, {1, 5, 7, 16, 28},    {2, 40, 57, 134, 230},
        {3, 15, 21, 50, 86}, {4, 20, 26, 64, 112}, {5, 16, 24, 62, 110},
    };
    open(6 * 20900);  // every weapon of hero 2 from level 1 to 20
    mc->OnClickSelectCharacter(0);
    const int hero = 2;
    // Hero 2 is not bought here and OnClickSelectCharacter refuses a locked hero, so the test sets
    // the controller's hero and gun fields directly.
    mc->IDcharacter = hero;
    for (const FormulaRow& r : rows) {
        SCOPED_TRACE("weapon " + std::to_string(r.weapon));
        mc->IDgun = r.weapon;
        auto expectAt = [&](int level, int dame, int price) {
            SCOPED_TRACE("level " + std::to_string(level));
            EXPECT_EQ(stored(levelsKey(hero))[size_t(r.weapon)], level);
            EXPECT_EQ(stored(damesKey(hero))[size_t(r.weapon)], dame);
            EXPECT_EQ(stored(pricesKey(hero))[size_t(r.weapon)], price);
        };
        expectAt(1, r.dame1, 200);
        // The variable is the level reached after the press, so the loop makes 19 presses for each
        // weapon.
        for (int level = 2; level <= 20; ++level) {
            mc->OnClickUpGradeBtn();
            if (level == 2) expectAt(2, r.dame2, 300);
            if (level == 10) expectAt(10, r.dame10, 1100);
        }
        expectAt(20, r.dame20, 2100);
    }
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 0)
        << "19 upgrades cost 300 + … + 2000 + the first 200 = 20900";
    EXPECT_EQ(prefs.getInt(DataGameGlobal::DataCoin), 0);
    EXPECT_TRUE(prefs.unsavedKeys().empty()) << "each upgrade is saved";
    EXPECT_EQ(stored(levelsKey(3)), std::vector<int>(6, 1))
        << "another hero's weapons are untouched";

    // At level 20 nothing more is bought, but the press still counts.
    DataGameGlobal::CoinOfPlayer = 5000;
    // The counter is read just before the press, so the check does not depend on what the 114
    // presses above did to it. The gun is still weapon 5, the last row's.
    int marker = prefs.getInt(DataGameGlobal::DoFirstGame);
    mc->OnClickUpGradeBtn();
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 5000);
    EXPECT_EQ(stored(levelsKey(hero))[5], 20);
    EXPECT_EQ(prefs.getInt(DataGameGlobal::DoFirstGame), marker + 1);
}

TEST_F(Shop, AnUpgradeOneCoinShortShowsTheNoticeAndStoresNothing) {
    // The first upgrade costs 200, so 199 is the highest balance that must be refused.
    open(199);
    mc->OnClickSelectCharacter(0);
    // Comparing the whole store catches a write to any key. The DoFirstGame counter is among them,
    // so a refused press does not count, unlike one at level 20.
    auto before = prefs.entries();
    mc->OnClickUpGradeBtn();
    frames(30);
    EXPECT_FLOAT_EQ(noti->transform().localScale().x, 1) << "the coins-short notice scales in";
    EXPECT_EQ(prefs.entries(), before);
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 199);

    mc->ExitNotiPopup();
    frames(30);
    EXPECT_FLOAT_EQ(noti->transform().localScale().x, 0);
}

TEST_F(Shop, AHeroBoughtAtExactlyItsPriceLeavesNoCoinsAndStaysUnlocked) {
    open(2000);
    // Buying takes two calls: this one picks the hero, and OnClickBuy then charges for it.
    mc->OnClickBuyCharacterBtn(3);
    mc->OnClickBuy();
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 0);
    EXPECT_EQ(prefs.getInt(DataGameGlobal::DataCoin), 0);
    EXPECT_EQ(PlayerPrefsX::GetFloatArray(DataGameGlobal::CharacterUnlockID),
              std::vector<float>{3});
    EXPECT_TRUE(prefs.unsavedKeys().empty()) << "coins and unlock are saved together, at once";

    // The heroes popup opens on the new hero, with its own weapon shown.
    frames(40);
    EXPECT_FLOAT_EQ(heroes->transform().localScale().x, 1);
    EXPECT_EQ(DataGameGlobal::IDCharacter, 3);
    // The weapon index and the bullet number differ: hero 3 comes with gun 3 but bullet 4.
    EXPECT_EQ(mc->IDgun, 3);
    EXPECT_EQ(DataGameGlobal::IDBullet, 4);
}

TEST_F(Shop, ABuyPressedTwiceChargesOnce) {
    // 4500 would pay for two heroes at 2000 each, so the 2500 left shows that the repeats are
    // refused as repeats and not for lack of coins. One repeat comes in the same frame, the other
    // ten frames later.
    open(4500);
    mc->OnClickBuyCharacterBtn(1);
    mc->OnClickBuy();
    mc->OnClickBuy();
    frames(10);
    mc->OnClickBuy();
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 2500);
    EXPECT_EQ(PlayerPrefsX::GetFloatArray(DataGameGlobal::CharacterUnlockID),
              std::vector<float>{1});
    EXPECT_EQ(prefs.getInt(DataGameGlobal::DoFirstGame), 1);
}

TEST_F(Shop, AHeroOneCoinShortShowsTheNoticeAndChangesNothing) {
    open(1999);
    auto before = prefs.entries();
    mc->OnClickBuyCharacterBtn(5);
    mc->OnClickBuy();
    frames(30);
    EXPECT_FLOAT_EQ(noti->transform().localScale().x, 1);
    EXPECT_EQ(prefs.entries(), before);
    EXPECT_FALSE(HeroRecords::IsUnlocked(5));
}

TEST_F(Shop, TheFreeHeroIsNeverSoldAndALockedHeroCannotBeSelected) {
    open(3000);
    mc->OnClickBuyCharacterBtn(0);
    mc->OnClickBuy();
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 3000);
    // The missing key shows that not even an empty unlock record is written for hero 0.
    EXPECT_FALSE(prefs.hasKey(DataGameGlobal::CharacterUnlockID));

    mc->OnClickSelectCharacter(4);
    EXPECT_EQ(DataGameGlobal::IDCharacter, 0) << "hero 4 is still locked";
}

TEST_F(Shop, ShortOrEmptyWeaponRecordsAreFilledUpAndKeepTheirEntries) {
    // The record keys come from lists that have to be built before levelsKey and its siblings can
    // index them. The other tests read the keys only after open().
    SaveInfoCharacter::BuildLists();
    PlayerPrefsX::SetIntArray(levelsKey(0), {7, 3});
    PlayerPrefsX::SetIntArray(pricesKey(0), {});
    PlayerPrefsX::SetIntArray(damesKey(0), {30});
    // With the first start marked as done, opening the shop keeps these short records instead of
    // treating the store as fresh.
    prefs.setInt("FirstStartDone", 1);
    open(1000);
    mc->OnClickSelectCharacter(0);
    // Stored entries stay at the front and only the missing tail is filled with first-start
    // values: level 1, price 200 and each weapon's level 1 damage. So {30} becomes 30, 5, 40, 15,
    // 20, 16.
    EXPECT_EQ(mc->Info, (std::vector<int>{7, 3, 1, 1, 1, 1}));
    EXPECT_EQ(mc->Price, std::vector<int>(6, 200));
    EXPECT_EQ(mc->Dame, (std::vector<int>{30, 5, 40, 15, 20, 16}));

    // The shotgun had no entries at all: it upgrades from the first-start values.
    mc->OnClickSelectGun(3);
    mc->OnClickUpGradeBtn();
    // The upgrade writes back all six entries, so the filled-up tail is now stored too. Gun 3 goes
    // from level 1 to 2, damage 15 to 21 and price 200 to 300, and the 200 paid leaves 800 of the
    // 1000 coins.
    EXPECT_EQ(stored(levelsKey(0)), (std::vector<int>{7, 3, 1, 2, 1, 1}));
    EXPECT_EQ(stored(damesKey(0)), (std::vector<int>{30, 5, 40, 21, 20, 16}));
    EXPECT_EQ(stored(pricesKey(0)), (std::vector<int>{200, 200, 200, 300, 200, 200}));
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 800);
}

TEST_F(Shop, ArrivingFromALevelOpensTheUpgradeOrTheShopPopup) {
    SceneObject& shop = engine.createObject("ShopPopup", &mc->object());
    shop.transform().setLocalScale({0, 0, 1});
    mc->ShopPopup = &shop.transform();
    struct Case {
        int popup;
        SceneObject* opens;
    };
    for (Case c : {Case{DataGameGlobal::IDPopupUpgrade, heroes},
                   Case{DataGameGlobal::IDPopupShopScreen, &shop}}) {
        SCOPED_TRACE("IDPopup " + std::to_string(c.popup));
        // Both popups are closed again before each case, or the one opened by the first case would
        // still be open in the second.
        heroes->transform().setLocalScale({0, 0, 1});
        shop.transform().setLocalScale({0, 0, 1});
        DataGameGlobal::IsUpgrade = true;
        DataGameGlobal::IDPopup = c.popup;
        // Start is called by hand because the arrival flags are read there. It also clears
        // IsUpgrade, so each case has to set it again.
        mc->Start();
        frames(40);
        EXPECT_FLOAT_EQ(c.opens->transform().localScale().x, 1);
        // Picks the popup that was not asked for, which has to stay closed.
        EXPECT_FLOAT_EQ((c.opens == heroes ? shop : *heroes).transform().localScale().x, 0);
        EXPECT_FALSE(DataGameGlobal::IsUpgrade);
    }
}

TEST_F(Shop, TheMusicButtonsStoreTheSettingAndShowTheOtherButton) {
    SceneObject& on = engine.createObject("VolumeOn", &mc->object());
    SceneObject& off = engine.createObject("VolumeOff", &mc->object());
    // The buttons are wired before open(), since the controller sets which one is visible as it
    // starts. The visible button mirrors the setting: volumeOnBtn while the music is on,
    // volumeOffBtn while it is off.
    mc->volumeOnBtn = &on;
    mc->volumeOffBtn = &off;
    open(0);
    EXPECT_TRUE(on.activeSelf()) << "a fresh store has the music on";
    EXPECT_FALSE(off.activeSelf());
    mc->OnClickVolumeOffBtn();
    EXPECT_FALSE(PlayerPrefsX::GetBool(DataGameGlobal::KeyMusic));
    EXPECT_TRUE(prefs.unsavedKeys().empty());
    EXPECT_TRUE(off.activeSelf());
    EXPECT_FALSE(on.activeSelf());
    mc->OnClickVolumeOnBtn();
    EXPECT_TRUE(PlayerPrefsX::GetBool(DataGameGlobal::KeyMusic));
    EXPECT_TRUE(DataGameGlobal::IsMusicOn);
    EXPECT_TRUE(on.activeSelf());
}

TEST_F(Shop, TheShotgunDemoFiresFivePelletsInAFanAndTheGrenadeBurstsInEight) {
    SceneObject& stage = engine.createObject("DemoStage", &mc->object());
    SceneObject& muzzle = engine.createObject("FirePoint", &stage);
    muzzle.transform().setLocalPosition({-2, 0.5f, 0});
    SceneObject& grenade = engine.createObject("Grenade", &stage);
    grenade.setActive(false);
    mc->FirePointDemo = &muzzle.transform();
    // Only slot 4 is filled, with the grenade that DemoCharacterShootAnim(4) launches. The
    // shotgun's pellets come from pelletDemo and need no entry here.
    mc->ListBulletDemo = {nullptr, nullptr, nullptr, nullptr, &grenade, nullptr, nullptr};
    mc->pelletDemo.name = "DemoPellet";
    mc->fragmentDemo.name = "DemoFragment";
    open(0);
    // Collects the velocities of the bullets under the stage in child order, which the angle check
    // relies on. Objects waiting to be destroyed may still be listed as children, so they are left
    // out.
    auto shots = [&] {
        std::vector<Vec2> v;
        for (auto& c : stage.children())
            if (auto* b = c->getComponent<DemoBullet>(); b && !c->destroyPending())
                v.push_back(b->velocity);
        return v;
    };

    mc->DemoCharacterShootAnim(3);
    std::vector<float> angles;
    for (Vec2 v : shots()) {
        EXPECT_NEAR(v.length(), 3, 1e-4f);
        // Rounding to whole degrees absorbs float error, so the fan can be compared exactly: the
        // middle pellet first, then pairs 12 and 24 degrees to either side.
        angles.push_back(std::round(std::atan2(v.y, v.x) / kDegToRad));
    }
    EXPECT_EQ(angles, (std::vector<float>{0, -12, 12, -24, 24}));
    frames(33);  // 0.55 s: each pellet lives half a second
    EXPECT_TRUE(shots().empty());

    mc->DemoCharacterShootAnim(4);
    EXPECT_TRUE(grenade.activeSelf()) << "the grenade flies";
    // 62 frames are about 1.03 s, just past the landing, so the fragments are caught soon after
    // the burst.
    frames(62);
    std::vector<Vec2> fragments = shots();
    ASSERT_EQ(fragments.size(), 8u) << "it bursts when it lands, a second later";
    EXPECT_NEAR(fragments[0].y, 3, 1e-4f) << "the first goes straight up";
    EXPECT_FALSE(grenade.activeSelf());
}

TEST(HeroRecords, TheUnlockRecordNamesEachBoughtHeroOnce) {
    Prefs prefs;
    prefs.makeCurrent();
    // Reading filters the record and keeps its order: 0 is the free hero, the second 2 is a
    // duplicate, 9 and -1 name no hero, and 5.0001 is taken as 5. That leaves 2, 5, 4.
    PlayerPrefsX::SetFloatArray(DataGameGlobal::CharacterUnlockID, {2, 0, 2, 9, -1, 5.0001f, 4});
    EXPECT_EQ(HeroRecords::UnlockedHeroes(), (std::vector<int>{2, 5, 4}));
    EXPECT_TRUE(HeroRecords::IsUnlocked(0)) << "hero 0 is free from the start";
    EXPECT_FALSE(HeroRecords::IsUnlocked(1));
    // Hero 2 is already recorded and adds nothing, while hero 1 is appended, so seven entries
    // become eight. The entries ignored on reading stay in the stored array.
    HeroRecords::StoreUnlock(2);
    HeroRecords::StoreUnlock(1);
    EXPECT_EQ(PlayerPrefsX::GetFloatArray(DataGameGlobal::CharacterUnlockID).size(), 8u);
}

}  // namespace
