// The first start of a store: every starting record written once, in order, and never again.

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "data/FirstStartSetup.h"
#include "data/PlayerPrefsX.h"
#include "data/StoreFixture.h"
#include "platform/core/Trace.h"
#include "scenarios/Scenario.h"

using namespace gunline;

namespace {

// Runs the first-start setup against a test store and checks both what ends up there and how it
// got there. savesDuring() turns on the trace around a call and gives back the keys of each save,
// which shows order and grouping that the final store can't. The setup goes by a marker key and
// not by the records it finds, fills in only what is absent, and then loads the records into the
// static fields of DataGameGlobal. Tests therefore reset those fields to imitate a restart, so
// that what they read afterwards has come from the store.
class FirstStart : public gunline::testing::StoreFixture {
  protected:
    /// The keys of each save made by `fn`, from the trace.
    template <class F>
    std::vector<nlohmann::json> savesDuring(F&& fn) {
        std::string dir = scenario::tempDir("first-start");
        std::string path = dir + "/trace.jsonl";
        Trace::open(path);
        fn();
        // Closed before the file is read, so that the last lines are in it.
        Trace::close();
        std::vector<nlohmann::json> keys;
        // Each traced line adds one entry, even a line without "keys", which would add a null. An
        // empty result therefore means that nothing was traced at all.
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            keys.push_back(nlohmann::json::parse(line)["keys"]);
        std::filesystem::remove_all(dir);
        return keys;
    }
};

// What each hero starts with, one number for each of six weapons. The seventh weapon, Energy, has
// no place in these records.
const std::vector<int> kLevels = {1, 1, 1, 1, 1, 1};
const std::vector<int> kPrices = {200, 200, 200, 200, 200, 200};
// The same damages as the first six rows of the weapon table, in the same order.
const std::vector<int> kDames = {10, 5, 40, 15, 20, 16};

}  // namespace

TEST_F(FirstStart, WritesEveryStartingRecordInOrder) {
    ASSERT_TRUE(FirstStartSetup::IsFirstStart());
    auto saves = savesDuring([] { EXPECT_TRUE(FirstStartSetup::RunIfFirstStart()); });

    // Everything goes out in two saves: progress and coins first, then sound, the heroes' records
    // and the marker together.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0], nlohmann::json::array({"0", "1", "2", "DataCoin"}));
    // The hero keys are grouped by kind and not by hero: all six "CharcterID" keys, then the six
    // prices, then the six damages. With the music key and the marker that makes 1 + 18 + 1 = 20
    // keys.
    nlohmann::json second = {"KeyMusic"};
    for (const char* stem : {"CharcterID", "CharacterPrice", "CharacterDame"})
        for (int h = 1; h <= 6; ++h) second.push_back(stem + std::to_string(h));
    second.push_back(FirstStartSetup::FirstStartDoneKey);
    EXPECT_EQ(saves[1], second);

    for (const char* k : {"0", "1", "2"}) EXPECT_EQ(prefs->getInt(k), 1) << k;
    EXPECT_EQ(prefs->typeOf("DataCoin"), PrefType::Int);
    // The fallback of -1 tells a stored 0 from a key that isn't there.
    EXPECT_EQ(prefs->getInt("DataCoin", -1), 0);
    EXPECT_EQ(prefs->getInt("KeyMusic"), 1);
    EXPECT_TRUE(DataGameGlobal::IsMusicOn);
    for (int h = 1; h <= 6; ++h) {
        std::string n = std::to_string(h);
        EXPECT_EQ(PlayerPrefsX::GetIntArray("CharcterID" + n), kLevels) << h;
        EXPECT_EQ(PlayerPrefsX::GetIntArray("CharacterPrice" + n), kPrices) << h;
        EXPECT_EQ(PlayerPrefsX::GetIntArray("CharacterDame" + n), kDames) << h;
    }
    // Compares the stored text itself, so a change of the block layout is caught even when writing
    // and reading still agree with each other.
    EXPECT_EQ(prefs->getString("CharacterDame3"), "AQoAAAAFAAAAKAAAAA8AAAAUAAAAEAAAAA==");
    EXPECT_TRUE(prefs->unsavedKeys().empty());
}

TEST_F(FirstStart, LaterStartsKeepWhatThePlayerHasEvenWhileDoFirstGameIsZero) {
    // Set before the setup, which writes the current IDLevel under "0"; the 3 is looked for again
    // after the restart.
    DataGameGlobal::IDLevel = 3;
    FirstStartSetup::PrepareRecords();
    // Play: coins, progress, sound off, an upgraded hero; no purchase, so "DoFirstGame" stays 0.
    prefs->setInt("DataCoin", 750);
    prefs->setInt("1", 12);
    PlayerPrefsX::SetBool("KeyMusic", false);
    PlayerPrefsX::SetIntArray("CharcterID2", {4, 1, 1, 1, 1, 1});
    // Saved now, so that no change is left waiting that could appear as a save in the trace below.
    prefs->save();

    DataGameGlobal::ResetToDefaults();  // the app starts again
    ASSERT_EQ(prefs->getInt("DoFirstGame"), 0);
    EXPECT_FALSE(FirstStartSetup::IsFirstStart());
    auto saves = savesDuring([] { FirstStartSetup::PrepareRecords(); });
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(prefs->getInt("0"), 3);
    EXPECT_EQ(prefs->getInt("1"), 12);
    EXPECT_EQ(PlayerPrefsX::GetIntArray("CharcterID2"), (std::vector<int>{4, 1, 1, 1, 1, 1}));
    // Nothing is written on a later start, yet the records are still loaded: the reset had put the
    // coins back to 0.
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 750);
    EXPECT_FALSE(DataGameGlobal::IsMusicOn);
    EXPECT_EQ(DataGameGlobal::isFirstGame, 0);
}

TEST_F(FirstStart, RecordsAlreadyInTheStoreAreKeptAndLoaded) {
    // A store given keys before the first start (--prefs), or one from before the marker.
    prefs->setInt("DataCoin", 5000);
    prefs->setInt("2", 9);
    PlayerPrefsX::SetBool("KeyMusic", false);
    // Records alone don't count as a finished setup, because the marker is still absent.
    EXPECT_TRUE(FirstStartSetup::IsFirstStart());
    FirstStartSetup::PrepareRecords();
    EXPECT_EQ(prefs->getInt("DataCoin"), 5000);
    EXPECT_EQ(prefs->getInt("2"), 9);
    // The gaps are filled with start values while the neighbouring "2" keeps its 9.
    EXPECT_EQ(prefs->getInt("0"), 1);
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 5000);
    EXPECT_FALSE(DataGameGlobal::IsMusicOn);
    EXPECT_EQ(PlayerPrefsX::GetIntArray("CharacterPrice6"), kPrices);

    // A store whose player has bought something is never set up.
    gunline::Prefs other;
    // The setup works on whichever store is current, so this one takes the fixture's place for the
    // next checks.
    other.makeCurrent();
    other.setInt("DoFirstGame", 2);
    EXPECT_FALSE(FirstStartSetup::RunIfFirstStart());
    EXPECT_FALSE(other.hasKey("DataCoin"));
    // `other` ends with this test, so the fixture's store must be current again before that
    // happens.
    prefs->makeCurrent();
}
