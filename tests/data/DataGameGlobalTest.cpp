// The game-wide data: key names as saved games spell them, the weapon and hero tables, resets.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/CharacterInfo.h"
#include "data/Constants.h"
#include "data/DataGameGlobal.h"
#include "data/TextManager.h"

using namespace gunline;

// Pins the values that other code and stored games rely on: store keys, prices, damages and start
// values. All of it is read through static members of DataGameGlobal, so the tests need no scene
// and no store. Those members are shared by the whole process, which is why the last test, the
// only one here to change them, goes back to the defaults before its final checks.
TEST(DataGameGlobal, KeyNamesAreThoseOfSavedGames) {
    EXPECT_EQ(DataGameGlobal::ProgressKey(0), "0");
    EXPECT_EQ(DataGameGlobal::ProgressKey(1), "1");
    EXPECT_EQ(DataGameGlobal::ProgressKey(2), "2");
    EXPECT_EQ(DataGameGlobal::MissionKey(12), "ListMissionLevel12");
    EXPECT_EQ(DataGameGlobal::CharacterUnlockID, "CharacterUnlock");
    // The spelling "CharcterID" is part of the key. Correcting it would make the heroes' stored
    // records unreachable. The list counts from 0 and the keys from 1, so index 5 gives
    // "CharcterID6".
    EXPECT_EQ(*DataGameGlobal::CharacterIDKeys()[0], "CharcterID1");
    EXPECT_EQ(*DataGameGlobal::CharacterIDKeys()[5], "CharcterID6");
    EXPECT_EQ(*DataGameGlobal::CharacterPriceKeys()[2], "CharacterPrice3");
    EXPECT_EQ(*DataGameGlobal::CharacterDameKeys()[3], "CharacterDame4");
}

TEST(DataGameGlobal, WeaponTableByIndex) {
    struct Row {
        float coolDown;
        int dame, price;
    };
    // One row for each weapon, in index order. The loop below runs up to WeaponCount, so a new
    // weapon needs a row here too.
    const Row rows[] = {{0.15f, 10, 200}, {0.05f, 5, 200},  {0.9f, 40, 200}, {0.6f, 15, 200},
                        {0.75f, 20, 200}, {0.04f, 16, 200}, {2.0f, 200, 200}};
    for (int i = 0; i < DataGameGlobal::WeaponCount; ++i) {
        EXPECT_FLOAT_EQ(DataGameGlobal::WeaponCoolDown(i), rows[i].coolDown) << i;
        EXPECT_EQ(DataGameGlobal::WeaponDame(i), rows[i].dame) << i;
        EXPECT_EQ(DataGameGlobal::WeaponPrice(i), rows[i].price) << i;
    }
    // The Energy weapon (number 7) fires every 2 s for 200 whoever carries it.
    EXPECT_EQ(DataGameGlobal::WeaponDame(DataGameGlobal::WeaponCount - 1),
              DataGameGlobal::EnergyDame);
    // The first hero costs nothing; each of the others has the same price.
    EXPECT_EQ(DataGameGlobal::HeroPrice(0), 0);
    for (int h = 1; h < DataGameGlobal::HeroCount; ++h)
        EXPECT_EQ(DataGameGlobal::HeroPrice(h), 2000) << h;
    EXPECT_EQ(CharacterInfo::Levels(), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    // The last weapon has no description, and the caller gets an empty text for it.
    EXPECT_TRUE(TextManager::WeaponDescription(6).empty());
    EXPECT_TRUE(TextManager::WeaponDescription(0).ends_with("when use by[Character1]"));
    EXPECT_EQ(Constants::ScreenResolution.x, 1280.0f);
    EXPECT_EQ(Constants::ScreenResolution.y, 720.0f);
}

TEST(DataGameGlobal, ResetBringsBackTheStartValuesAndTheDumpShowsThem) {
    // Each value set here differs from its default, so a field that the reset missed would show in
    // the second dump.
    DataGameGlobal::IDLevel = 17;
    DataGameGlobal::CoinOfPlayer = 900;
    DataGameGlobal::IsMusicOn = true;
    DataGameGlobal::SpeedBullet = 12.5f;
    DataGameGlobal::MachineDame = 1;
    nlohmann::json changed = DataGameGlobal::ToJson();
    EXPECT_EQ(changed["IDLevel"], 17);
    // 12.5 has an exact binary form, so the float still compares equal after it becomes a double
    // in the JSON.
    EXPECT_EQ(changed["SpeedBullet"], 12.5);

    DataGameGlobal::ResetToDefaults();
    nlohmann::json fresh = DataGameGlobal::ToJson();
    EXPECT_EQ(fresh["IDLevel"], 1);
    // IDBullet and Unmove03HP were not changed above; for them the dump simply pins the start
    // values.
    EXPECT_EQ(fresh["IDBullet"], 1);
    EXPECT_EQ(fresh["CoinOfPlayer"], 0);
    EXPECT_EQ(fresh["IsMusicOn"], false);
    EXPECT_EQ(fresh["SpeedBullet"], 0.0);
    EXPECT_EQ(fresh["MachineDame"], 10);
    EXPECT_EQ(fresh["Unmove03HP"], 350);
}
