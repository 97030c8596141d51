// What a level maker is told about a map: --check-assets --level-file checks that one map and
// says so, names that build nothing are warnings with the nearest known name, and a level
// without an exit, a spawn point or a checkpoint at the start is an error. The fixtures lie
// outside the assets, their tileset found beside them by the path the map gives. A map given
// alone plays as level 1.

#include <gtest/gtest.h>

#include <string>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;

namespace {

std::string fixture(const std::string& name) {
    return std::string(GUNLINE_TEST_FIXTURES) + "/levelmaker/" + name;
}

}  // namespace

TEST(LevelMakerRun, CheckAssetsNamesEachMistakeOfAMap) {
    struct Case {
        const char* map;
        int exitCode;
        std::string expected;  ///< in the output; empty: none beyond the summary
    };
    const Case cases[] = {
        {"good.tmx", 0, ""},
        {"misspelt.tmx", 0,
         fixture("misspelt.tmx") +
             ": object 1: Ground33: no such template; did you mean Ground03?"},
        {"misspelt.tmx", 0,
         fixture("misspelt.tmx") +
             ": object 2 (\"Coin\"): CoinManger: no such template; did you mean CoinManager?"},
        {"no_exit.tmx", 1,
         fixture("no_exit.tmx") + ": the level has no exit (an object named NextLevel, or a boss)"},
        {"no_exit.tmx", 1, "NextLevl: no such template; did you mean NextLevel?"},
        {"no_spawn.tmx", 1,
         fixture("no_spawn.tmx") + ": the level has no spawn point (an object named SpawnPoint)"},
        {"late_checkpoint.tmx", 1,
         fixture("late_checkpoint.tmx") +
             ": the level has no checkpoint at the start (a CheckPointManager before the first "
             "enemy, where a hero who dies revives)"},
    };
    for (const Case& c : cases) {
        GameRun run = runGame({"--check-assets", "--level-file", fixture(c.map)});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.map << "\n" << run.stderrText;
        EXPECT_NE(run.stderrText.find(c.expected), std::string::npos)
            << c.map << ": expected \"" << c.expected << "\" in\n"
            << run.stderrText;
        if (c.exitCode == 0) {
            EXPECT_EQ(run.stderrText.find("the level has no"), std::string::npos) << c.map;
        }
    }
}

TEST(LevelMakerRun, TheCheckSaysHowManyMapsItChecked) {
    GameRun one = runGame({"--check-assets", "--level-file", fixture("good.tmx")});
    ASSERT_EQ(one.exitCode, 0) << one.stderrText;
    EXPECT_NE(one.stdoutText.find(" 1 map and "), std::string::npos) << one.stdoutText;
    GameRun all = runGame({"--check-assets"});
    ASSERT_EQ(all.exitCode, 0) << all.stderrText;
    EXPECT_NE(all.stdoutText.find(" 45 maps and "), std::string::npos) << all.stdoutText;
}

TEST(LevelMakerRun, AMapGivenAlonePlaysAsLevelOne) {
    GameRun run = runGame({"--level-file", fixture("good.tmx"), "--seconds", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto built = run.events("level_built");
    ASSERT_EQ(built.size(), 1u) << "straight into play, not the title";
    EXPECT_EQ(built[0]["IDLevel"], 1);
}
