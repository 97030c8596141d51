// Stores damaged or edited by hand: values of another type, numbers out of range, a journal
// of another database, and pages that no longer read. Nothing readable is lost, and nothing
// the game cannot read is overwritten.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "scenarios/Scenario.h"

using namespace gunline;
namespace fs = std::filesystem;

namespace {

void sql(const std::string& file, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

/// The stored value of a key as SQLite sees it: "type:text".
std::string stored(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    std::string out = "absent";
    sqlite3_prepare_v2(
        db,
        ("SELECT typeof(value), CAST(value AS TEXT) FROM prefs WHERE key = '" + key + "'").c_str(),
        -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW)
        out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + ":" +
              reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

class PrefsDamage : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setConsoleLevel(static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1));
    }
    void TearDown() override {
        Log::setConsoleLevel(LogLevel::Info);
        fs::remove_all(dir);
    }
    fs::path dir = scenario::tempDir("prefs-damage");
    std::string path = (dir / "prefs.sqlite").string();
};

}  // namespace

TEST_F(PrefsDamage, ValuesOfAnotherTypeConvertWhenExactAndAreOtherwiseLeftAlone) {
    { Prefs created(path); }
    sql(path, R"(INSERT INTO prefs VALUES ('text', '150'), ('real', 150.0), ('words', 'abc'),
                 ('fraction', 1.5), ('blob', x'00ff'), ('big', 99999999999), ('small', -99999999999),
                 ('DataCoin', -5), ('1', 99), ('2', -3), ('floatText', '0.25'))");
    Prefs p(path);
    EXPECT_FALSE(p.wasReset());
    struct Case {
        const char* key;
        int expected;
    } ints[] = {{"text", 150},
                {"real", 150},
                {"words", -1},
                {"fraction", -1},
                {"blob", -1},
                {"big", INT_MAX},
                {"small", INT_MIN},
                // The game's own ranges: coins are never negative, progress is 0 to 45.
                {"DataCoin", 0},
                {"1", 45},
                {"2", 0}};
    for (const Case& c : ints) EXPECT_EQ(p.getInt(c.key, -1), c.expected) << c.key;
    EXPECT_EQ(p.getFloat("floatText"), 0.25f);
    EXPECT_TRUE(p.hasKey("blob")) << "a key the game cannot read still counts as there";

    // A run that earned coins writes them; the keys it could not read keep what they hold.
    for (const char* key : {"words", "fraction", "blob", "text"}) p.setInt(key, 500);
    p.deleteKey("words");
    ASSERT_TRUE(p.save());
    EXPECT_EQ(stored(path, "words"), "text:abc");
    EXPECT_EQ(stored(path, "fraction"), "real:1.5");
    EXPECT_EQ(stored(path, "blob").rfind("blob:", 0), 0u);
    EXPECT_EQ(stored(path, "text"), "integer:500")
        << "a value that converted is the game's to write";
    EXPECT_EQ(stored(path, "big"), "integer:99999999999") << "reading clamps, it does not write";
}

TEST_F(PrefsDamage, AJournalOfAnotherDatabaseIsSetAsideNotReplayed) {
    {
        Prefs mine(path);
        mine.setInt("DataCoin", 100);
        ASSERT_TRUE(mine.save());
    }
    ASSERT_FALSE(fs::exists(path + "-wal")) << "a clean close leaves no journal";
    const fs::path other = dir / "other";
    { Prefs made((other / "prefs.sqlite").string()); }
    {
        // An older store: its journal holds only this save, not the store's making.
        Prefs theirs((other / "prefs.sqlite").string());
        theirs.setInt("DataCoin", 7);
        theirs.setInt("Stranger", 1);
        ASSERT_TRUE(theirs.save());
        // While it is open, its journal holds the save: left behind, it would be replayed.
        fs::copy_file(other / "prefs.sqlite-wal", path + "-wal");
    }
    {
        Prefs p(path);
        EXPECT_FALSE(p.wasReset());
        EXPECT_EQ(p.getInt("DataCoin"), 100);
        EXPECT_FALSE(p.hasKey("Stranger"));
    }
    int kept = 0;
    for (auto& e : fs::directory_iterator(dir))
        kept += e.path().filename().string().starts_with("prefs.corrupt-") &&
                e.path().filename().string().ends_with(".sqlite-wal");
    EXPECT_EQ(kept, 1) << "the stray journal is kept beside the store";
}

TEST_F(PrefsDamage, ADamagedStoreIsSetAsideAndWhatStillReadsIsCarriedOver) {
    {
        Prefs p(path);
        p.setInt("DataCoin", 250);
        p.setInt("0", 7);
        p.setInt("CharacterUnlock2", 1);
        p.setString("ListMissionLevel3", "AgMAAAAF");
        ASSERT_TRUE(p.save());
    }
    // A table of its own whose pages are then damaged: the store's check fails, its entries
    // still read.
    sql(path,
        "PRAGMA journal_mode=DELETE; CREATE TABLE filler (x); WITH RECURSIVE n(i) AS (SELECT 1 "
        "UNION ALL SELECT i + 1 "
        "FROM n WHERE i < 2000) INSERT INTO filler SELECT randomblob(200) FROM n;");
    int root = 0;
    {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'filler'", -1, &s,
                           nullptr);
        if (sqlite3_step(s) == SQLITE_ROW) root = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
    ASSERT_GT(root, 0);
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(root - 1) * 4096 + 8);
        f << std::string(64, '\x7f');
    }
    Prefs p(path);
    EXPECT_TRUE(p.wasReset());
    ASSERT_FALSE(p.setAsidePath().empty());
    EXPECT_TRUE(fs::exists(p.setAsidePath()));
    EXPECT_EQ(p.getInt("DataCoin"), 250);
    EXPECT_EQ(p.getInt("0"), 7);
    EXPECT_EQ(p.getInt("CharacterUnlock2"), 1);
    EXPECT_EQ(p.getString("ListMissionLevel3"), "AgMAAAAF");
    EXPECT_TRUE(p.unsavedKeys().empty()) << "what was carried over is saved in the new store";
    Prefs again(path);
    EXPECT_FALSE(again.wasReset());
    EXPECT_EQ(again.getInt("DataCoin"), 250);
}
