// The level objects in the running game: coins picked up survive a killed process, a
// one-way surface lets a body up from below and holds it, a shield stops a hero bullet.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "data/DataGameGlobal.h"
#include "platform/store/Prefs.h"
#include "scenarios/Scenario.h"

extern char** environ;

using namespace gunline;
using namespace gunline::scenario;
namespace fs = std::filesystem;

namespace {

/// The game's assets with the yard scene added.
std::string yardAssets() {
    std::string assets = tempDir("objects-assets");
    fs::copy(GUNLINE_SOURCE_ASSETS, assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(std::string(GUNLINE_TEST_FIXTURES) + "/objects/scenes", assets + "/scenes",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return assets;
}

/// The stored int under `key`, read without writing to the file; nullopt while absent.
std::optional<int> peekStoredInt(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

const nlohmann::json* objectNamed(const nlohmann::json& state, const std::string& name) {
    for (auto& o : state["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

TEST(ObjectsRun, CoinsPickedUpAreStoredBeforeTheGameIsKilled) {
    std::string assets = yardAssets();
    std::string saveDir = tempDir("objects-save");
    std::string store = Prefs::defaultPath(saveDir);
    std::vector<std::string> args = {GUNLINE_BINARY, "--headless", "--assets", assets,
                                     "--save-dir",   saveDir,      "--scene",  "Objects Yard",
                                     "--seconds",    "100000"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);

    // Both coins fall on the hero within the first second of game time.
    std::optional<int> seen;
    for (int i = 0; i < 3000 && seen.value_or(0) < 25; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        seen = peekStoredInt(store, DataGameGlobal::DataCoin);
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game was still running";

    Prefs reopened(store);
    EXPECT_FALSE(reopened.wasReset());
    EXPECT_EQ(reopened.getInt(DataGameGlobal::DataCoin, -1), 25) << "5 copper + 20 gold";
}

TEST(ObjectsRun, CoinsFallOnTheHeroAndPayOnce) {
    GameRun run =
        runGame({"--assets", yardAssets(), "--scene", "Objects Yard", "--seconds", "2"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    auto coins = run.events("coin");
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[0]["value"], 5);
    EXPECT_EQ(coins[1]["value"], 20);
    EXPECT_EQ(coins[1]["CoinOfPlayer"], 25);
    EXPECT_EQ(objectNamed(run.state, "Copper"), nullptr);
    EXPECT_EQ(objectNamed(run.state, "Gold"), nullptr);
    EXPECT_EQ(run.state["prefs"]["DataCoin"]["value"], 25);
}

TEST(ObjectsRun, AOneWaySurfaceLetsTheHeroUpAndAShieldStopsABullet) {
    GameRun run =
        runGame({"--assets", yardAssets(), "--scene", "Objects Ledge", "--seconds", "1.8"}, true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const nlohmann::json* climber = objectNamed(run.state, "Climber");
    ASSERT_NE(climber, nullptr);
    // The platform (2.4 × 0.4 at y 2) let it up from below and now carries it.
    EXPECT_NEAR(climber->at("position")[1].get<double>(), 2 + 0.2 + 0.8, 0.06) << climber->dump();

    EXPECT_EQ(objectNamed(run.state, "Shot"), nullptr) << "the shield stopped the bullet";
    EXPECT_NE(objectNamed(run.state, "Shield"), nullptr);
}

}  // namespace
