// The preference store: typed values and defaults, saving in one transaction that survives a
// kill, damaged files set aside, and the --prefs file.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/store/Prefs.h"
#include "scenarios/Scenario.h"

using namespace gunline;
namespace fs = std::filesystem;

namespace {

// Exercises Prefs directly, first in memory and then on a file in a temporary folder that the
// fixture makes for each test. The file tests mostly write through one Prefs, let it go out of
// scope and open the path again, so what they check has come from disk. The helpers go round the
// class: they read and write raw bytes, list set-aside files and run SQL, which lets a test damage
// a store or prove that it was not touched. Two tests also use other processes, a forked child
// that is killed and a run of the game itself.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces whatever the file held, so a test can turn an existing store into junk or reuse one
// name for several inputs.
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<fs::path> setAsideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    // The extension must be exactly .sqlite, so a journal set aside as .sqlite-wal is not counted.
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("prefs.corrupt-") &&
            e.path().extension() == ".sqlite")
            out.push_back(e.path());
    return out;
}

class PrefsFile : public ::testing::Test {
  protected:
    void SetUp() override { Log::setConsoleLevel(LogLevel::Error); }
    // The console level is not part of the fixture and would outlast it, so it is put back for the
    // tests that follow.
    void TearDown() override {
        Log::setConsoleLevel(LogLevel::Info);
        fs::remove_all(dir);
    }
    // Must stay declared before path, which is built from it; members are initialised in the order
    // of declaration.
    fs::path dir = scenario::tempDir("prefs");
    std::string path = (dir / "prefs.sqlite").string();
};

}  // namespace

TEST(Prefs, AbsentKeysAndOtherTypesReadAsTheFallback) {
    // Without a path the store lives in memory and nothing touches the disk.
    Prefs p;
    EXPECT_EQ(p.getInt("missing"), 0);
    EXPECT_EQ(p.getInt("missing", 7), 7);
    EXPECT_EQ(p.getFloat("missing"), 0.0f);
    EXPECT_EQ(p.getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(p.getString("missing"), "");
    EXPECT_EQ(p.getString("missing", "x"), "x");
    EXPECT_FALSE(p.hasKey("missing"));
    EXPECT_FALSE(p.typeOf("missing"));

    p.setInt("i", -3);
    p.setFloat("f", 0.1f);
    p.setString("s", "hello");
    EXPECT_EQ(p.getInt("i", 9), -3);
    EXPECT_EQ(p.getFloat("f"), 0.1f);
    EXPECT_EQ(p.getString("s"), "hello");
    // Another type answers where the conversion is exact; otherwise the fallback.
    EXPECT_EQ(p.getFloat("i", 1.5f), -3.0f);
    EXPECT_EQ(p.getString("i", "d"), "-3");
    EXPECT_EQ(p.getInt("s", 4), 4);
    EXPECT_EQ(p.getInt("f", 4), 4);
    EXPECT_EQ(p.typeOf("f"), PrefType::Float);

    // Setting another type replaces the entry.
    p.setString("i", "now text");
    EXPECT_EQ(p.typeOf("i"), PrefType::String);
    // The text is no number, so the fallback comes back; the earlier -3 is gone and not kept
    // beside the new entry.
    EXPECT_EQ(p.getInt("i", 5), 5);

    p.deleteKey("i");
    EXPECT_FALSE(p.hasKey("i"));
    EXPECT_TRUE(p.hasKey("s"));
    p.deleteAll();
    EXPECT_TRUE(p.entries().empty());
}

TEST_F(PrefsFile, SavedValuesComeBackWithTheirTypesAndUnsavedOnesDoNot) {
    {
        Prefs p(path);
        EXPECT_TRUE(p.persistent());
        EXPECT_FALSE(p.wasReset());
        p.setInt("coins", 2147483647);
        p.setFloat("unlock", 0.3f);
        p.setString("blob", "AgMAAAAF");
        p.setString("empty", "");
        // Saved once and then deleted, so the second save has to remove a record that is already
        // in the file.
        p.setInt("gone", 1);
        ASSERT_TRUE(p.save());
        p.deleteKey("gone");
        p.setInt("late", 1);
        ASSERT_TRUE(p.save());
        p.setInt("coins", 5);  // never saved
    }
    Prefs p(path);
    EXPECT_EQ(p.getInt("coins"), 2147483647);
    EXPECT_EQ(p.getFloat("unlock"), 0.3f);
    EXPECT_EQ(p.typeOf("blob"), PrefType::String);
    EXPECT_EQ(p.getString("blob"), "AgMAAAAF");
    // An empty string is a value of its own and must not come back as an absent key.
    EXPECT_EQ(p.typeOf("empty"), PrefType::String);
    EXPECT_FALSE(p.hasKey("gone"));
    EXPECT_EQ(p.getInt("late"), 1);

    p.deleteAll();
    ASSERT_TRUE(p.save());
    EXPECT_TRUE(Prefs(path).entries().empty());
}

TEST_F(PrefsFile, ASaveSurvivesTheProcessBeingKilledRightAfter) {
    // The pipe tells the parent when the child's save has returned, so the kill cannot come too
    // early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        Prefs p(path);
        p.setInt("DataCoin", 1234);
        p.setString("CharcterID1", "AQEAAAA=");
        p.save();
        p.setInt("DataCoin", 99);  // set but not saved when the kill comes
        char ok = 1;
        // _exit leaves without running destructors or the test framework's own shutdown in the
        // child.
        if (write(ready[1], &ok, 1) != 1) _exit(3);
        // The child waits with its store still open, so the kill reaches it before any destructor
        // could close the store tidily.
        for (;;) pause();
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking forever.
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the child is gone, along with its hold on the file, before the store is
    // opened again. The status then proves that it was killed and did not exit by itself.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    Prefs p(path);
    EXPECT_FALSE(p.wasReset());
    EXPECT_EQ(p.getInt("DataCoin"), 1234);
    EXPECT_EQ(p.getString("CharcterID1"), "AQEAAAA=");
}

TEST_F(PrefsFile, ADamagedFileIsSetAsideNeverOverwrittenAndTheStoreStartsEmpty) {
    const std::string garbage = "this is no database, only junk\n" + std::string(4096, '\x5a');
    writeFile(path, garbage);
    {
        Prefs p(path);
        EXPECT_TRUE(p.wasReset());
        EXPECT_TRUE(p.persistent());
        EXPECT_TRUE(p.entries().empty());
        ASSERT_FALSE(p.setAsidePath().empty());
        EXPECT_EQ(readFile(p.setAsidePath()), garbage);
        p.setInt("DataCoin", 10);
        ASSERT_TRUE(p.save());
    }
    {
        Prefs p(path);
        EXPECT_FALSE(p.wasReset());
        EXPECT_EQ(p.getInt("DataCoin"), 10);
    }

    // A second damaged file in the same second gets a name of its own.
    writeFile(path, "junk again, longer than a header would be" + std::string(200, '!'));
    Prefs p(path);
    EXPECT_TRUE(p.wasReset());
    auto aside = setAsideFiles(dir);
    ASSERT_EQ(aside.size(), 2u);
    // Directory order is not defined, so the first file's bytes are looked for in both.
    bool firstKept = false;
    for (auto& f : aside) firstKept = firstKept || readFile(f) == garbage;
    EXPECT_TRUE(firstKept);
}

/// Runs SQL on a store file directly, as another program (or another version of the game) would.
void runSql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
    // sqlite3_free accepts null, which is what msg stays when the statements succeed.
    sqlite3_free(msg);
    sqlite3_close(db);
}

/// Every file of the folder with its bytes.
std::map<std::string, std::string> folderContents(const fs::path& dir) {
    // Journals and other side files are included, and the map sorts by name, so two snapshots are
    // equal only if no file was added, removed or changed.
    std::map<std::string, std::string> out;
    for (auto& e : fs::directory_iterator(dir))
        out[e.path().filename().string()] = readFile(e.path());
    return out;
}

TEST_F(PrefsFile, TheFileCarriesItsLayoutVersionAndAFileFromBeforeTheVersionsGetsIt) {
    {
        Prefs p(path);
        // The number is the one found on opening. A new file therefore answers 0 here, and the
        // version written meanwhile shows only at the next opening.
        EXPECT_EQ(p.fileSchemaVersion(), 0) << "a new file";
    }
    EXPECT_EQ(Prefs(path).fileSchemaVersion(), Prefs::kSchemaVersion);

    fs::remove(path);
    // A store with the prefs table but no record of a version, which must read as version 0 and
    // keep its entries.
    runSql(path,
           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
           "INSERT INTO prefs VALUES ('DataCoin', 1234)");
    {
        Prefs p(path);
        EXPECT_FALSE(p.wasReset());
        EXPECT_EQ(p.fileSchemaVersion(), 0);
        EXPECT_EQ(p.getInt("DataCoin"), 1234) << "its records are read as they are";
    }
    Prefs again(path);
    EXPECT_EQ(again.fileSchemaVersion(), Prefs::kSchemaVersion);
    EXPECT_EQ(again.getInt("DataCoin"), 1234);
}

TEST_F(PrefsFile, AFileOfANewerLayoutIsRefusedAndLeftUntouched) {
    {
        Prefs p(path);
        p.setInt("DataCoin", 5000);
        ASSERT_TRUE(p.save());
    }
    runSql(path, "UPDATE meta SET value = " + std::to_string(Prefs::kSchemaVersion + 1) +
                     " WHERE key = 'schema_version'");
    // Taken after the version was raised, so the comparisons below cover only what Prefs and the
    // game do.
    const auto before = folderContents(dir);
    {
        Prefs p(path);
        EXPECT_TRUE(p.refusedNewer());
        EXPECT_FALSE(p.persistent());
        EXPECT_TRUE(p.setAsidePath().empty()) << "nothing is set aside";
        EXPECT_TRUE(p.entries().empty()) << "nothing is read either";
        // Setting and saving on a refused store must not reach the file. The comparison comes
        // after the scope ends, so closing is covered too.
        p.setInt("DataCoin", 0);
        p.save();
    }
    EXPECT_EQ(folderContents(dir), before) << "the newer game's file is as it was";

    // The game does not start on it, and says why.
    scenario::GameRun run =
        scenario::runGame({"--headless", "--save-dir", dir.string(), "--frames", "5"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.stderrText.find("newer version of the game"), std::string::npos)
        << run.stderrText;
    EXPECT_EQ(folderContents(dir), before);
}

TEST_F(PrefsFile, AStoreWhoseFolderCannotBeMadeKeepsValuesInMemory) {
    // A plain file takes the place of the parent folder, so the folder cannot be created whatever
    // the user's permissions.
    writeFile(dir / "file", "a file where a folder should be");
    Prefs p((dir / "file" / "prefs.sqlite").string());
    EXPECT_TRUE(p.wasReset());
    EXPECT_FALSE(p.persistent());
    p.setInt("a", 1);
    // Saving reports success even though this store has no file to write.
    EXPECT_TRUE(p.save());
    EXPECT_EQ(p.getInt("a"), 1);
}

TEST_F(PrefsFile, EachSaveTracesTheKeysItWrote) {
    std::string tracePath = (dir / "trace.jsonl").string();
    ASSERT_TRUE(Trace::open(tracePath));
    {
        Prefs p(path);
        p.setInt("b", 1);
        p.setInt("a", 2);
        p.setInt("b", 3);
        p.save();
        p.save();  // nothing changed: no event
        p.deleteKey("a");
        p.save();
    }
    // The trace is closed before it is read, so that its events are all in the file.
    Trace::close();
    std::vector<nlohmann::json> events;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["ev"], "prefs_saved");
    // Keys come in the order they were first set, each once: b, a, b gives b, a.
    EXPECT_EQ(events[0]["keys"], nlohmann::json::array({"b", "a"}));
    // A deleted key counts as written by the save that removes it.
    EXPECT_EQ(events[1]["keys"], nlohmann::json::array({"a"}));
}

TEST_F(PrefsFile, ImportTakesTypesFromJsonAndRefusesOtherValuesByKey) {
    // The way a number is written picks its type: 5000 becomes an int, 2.0 a float although it is
    // whole. The boolean true is stored as the int 1.
    writeFile(dir / "ok.json",
              R"({"DataCoin": 5000, "unlock": 2.0, "name": "x", "KeyMusic": true})");
    Prefs p;
    p.importJsonFile((dir / "ok.json").string());
    EXPECT_EQ(p.typeOf("DataCoin"), PrefType::Int);
    EXPECT_EQ(p.getInt("DataCoin"), 5000);
    EXPECT_EQ(p.typeOf("unlock"), PrefType::Float);
    EXPECT_EQ(p.getFloat("unlock"), 2.0f);
    EXPECT_EQ(p.getString("name"), "x");
    EXPECT_EQ(p.getInt("KeyMusic"), 1);
    EXPECT_EQ(p.unsavedKeys().size(), 4u);

    struct Case {
        std::string text, says;
    };
    // The first text has a good key ahead of the bad one, to show that the import is all or
    // nothing. 4294967296 is 2 to the power 32, past the int maximum of 2147483647.
    for (const Case& c :
         std::vector<Case>{{R"({"good": 1, "bad": [1, 2]})", "key \"bad\": expected an int"},
                           {R"({"bad": null})", "key \"bad\""},
                           {R"({"big": 4294967296})", "key \"big\""},
                           {R"([1, 2])", "expected a JSON object"},
                           {R"({"a": )", "not valid JSON"}}) {
        writeFile(dir / "bad.json", c.text);
        // A new store for each text, so the emptiness check below speaks for this import alone.
        Prefs q;
        try {
            q.importJsonFile((dir / "bad.json").string());
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
        EXPECT_TRUE(q.entries().empty()) << "a bad file sets nothing: " << c.text;
    }
}
