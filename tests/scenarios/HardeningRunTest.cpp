// The real program against damaged input: one clear error naming the file and the place, and
// no abort; a killed run's trace ends with a whole line.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "scenarios/Scenario.h"

using namespace gunline;
namespace fs = std::filesystem;

namespace {
const std::string kFixtures = std::string(GUNLINE_TEST_FIXTURES) + "/hardening/";
}

// Each case is a separate run of the program and expects a part of the message, so the wording
// after that part can change without breaking the test. The layer's 40000000000 tiles are more
// than 32 bits can count, and /dev/zero has no end, so a reader that first loaded the whole file
// would never finish.
TEST(HardeningRun, ALevelFileThatCannotBeReadIsOneErrorWithTheFile) {
    struct Case {
        std::string file;
        std::string expected;
    } cases[] = {
        {kFixtures + "huge_layer.tmx",
         "huge_layer.tmx:4: <layer>: the layer has 40000000000 tiles, more than the"},
        {kFixtures + "gid_without_tileset.tmx",
         "gid_without_tileset.tmx:5: <object>: the template " + kFixtures +
             "crate_without_tileset.tx places tile 3 but names no tileset for it"},
        {"/dev/zero", "--level-file /dev/zero: not a regular file"},
    };
    for (const Case& c : cases) {
        auto run = scenario::runGame({"--level", "1", "--level-file", c.file, "--frames", "10"});
        // The code must be exactly 1, the program's own refusal, and not just any failure.
        EXPECT_EQ(run.exitCode, 1) << c.file << "\n" << run.stderrText;
        EXPECT_NE(run.stderrText.find(c.expected), std::string::npos) << run.stderrText;
    }
}

TEST(HardeningRun, TextInTheStoreThatIsNotUtf8DoesNotStopTheStateDump) {
    const std::string saveDir = scenario::tempDir("bad-utf8-store");
    {
        // The inner block keeps the handle local: the database is written and closed before the
        // game opens the same file.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((saveDir + "/prefs.sqlite").c_str(), &db), SQLITE_OK);
        // The cast stores the three bytes as text without checking them, and 0xff can't occur in
        // UTF-8. The value column has no declared type, so 40 stays an integer.
        sqlite3_exec(
            db,
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
            "INSERT INTO prefs VALUES ('Name', CAST(x'41ff42' AS TEXT)), ('DataCoin', 40);",
            nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    auto run = scenario::runGame({"--save-dir", saveDir, "--frames", "5"}, true);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    // The JSON library's dump throws on invalid UTF-8 by default, which would leave no state to
    // read. The good entry next to the bad one must also come through unchanged.
    ASSERT_TRUE(run.state.is_object()) << run.stderrText;
    EXPECT_EQ(run.state["prefs"]["DataCoin"]["value"], 40);
    fs::remove_all(saveDir);
}

// The trace is written a whole frame at a time: a run killed at any moment leaves only whole
// lines, up to the last frame it finished.
TEST(HardeningRun, AKilledRunsTraceEndsWithItsLastWholeFrame) {
    const std::string dir = scenario::tempDir("killed-trace");
    const std::string trace = dir + "/trace.jsonl";
    // The frame limit is far beyond what the run can reach before the kill, so the program doesn't
    // end by itself.
    std::vector<std::string> args = {GUNLINE_BINARY, "--headless", "--level",    "1", "--bot",
                                     "--frames",     "100000000",  "--save-dir", dir, "--trace",
                                     trace};
    std::vector<char*> argv;
    // The pointers refer to the strings inside `args`, which must not be changed or resized before
    // the spawn. The list has to end with a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    // Long enough for the level to be built and many frames to be traced.
    for (int i = 0; i < 100 && (!fs::exists(trace) || fs::file_size(trace) < 3000); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The wait above lasts at most 100 * 50 ms = 5 s and ends early once the trace holds 3000
    // bytes. SIGKILL can't be caught, so the program gets no chance to flush or tidy its trace on
    // the way out.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Shows that the run was still going when killed; one that had stopped with an error would
    // have exited normally. The waitpid before it also means that nothing more is written to the
    // trace.
    ASSERT_TRUE(WIFSIGNALED(status));

    std::ifstream in(trace, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty()) << "every finished frame is written";
    EXPECT_EQ(text.back(), '\n') << "the last line is whole";
    std::istringstream lines(text);
    int count = 0;
    // With exceptions turned off, a line that doesn't parse gives a discarded value, so every bad
    // line is reported instead of the first one ending the test.
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    // Makes sure that the loop had a real trace to check and not just a line or two.
    EXPECT_GT(count, 10);
    fs::remove_all(dir);
}
