// The mission texts of every level, shown as they stand.

#include "menus/LevelManager.h"

#include <gtest/gtest.h>

using namespace gunline;

namespace {

// Rows count from 0 and levels from 1, so t[44] holds the texts of level 45. The strings are
// compared exactly, so a trimmed space fails the test.
TEST(MissionTexts, RowsAreLevelsAndTrailingSpacesAreKept) {
    const auto& t = LevelManager::textLevel;
    EXPECT_EQ(t[0][0], "Kill 10 enemies");
    EXPECT_EQ(t[2][0], "Complete 10 kills combo");
    EXPECT_EQ(t[4][2], "Kill boss using R-weapon");
    EXPECT_EQ(t[8][1], "Complete 10 kill combo by B-weapon");
    EXPECT_EQ(t[44][0], "Clear stage only using R-weapon");
    EXPECT_EQ(t[44][2], "Clear stage with full HP");
    EXPECT_EQ(t[5][2], "Clear stage with full HP ");
    EXPECT_EQ(t[15][2], "Clear stage only using S-weapon ");
    EXPECT_EQ(t[25][2], "Clear stage in 3 minutes ");
    EXPECT_EQ(t[31][2], "Collect all coins ");
    // The total proves that the four texts above are the only ones with a trailing space. The
    // empty check comes first because back() on an empty string is undefined.
    int trailing = 0;
    for (auto& row : t)
        for (auto& s : row) trailing += !s.empty() && s.back() == ' ';
    EXPECT_EQ(trailing, 4);
}

// Comparing addresses shows that the result refers to the table itself and is no copy. Level 0 is
// held to row 0 and level 46 to row 44, while level 16 reads row 15.
TEST(MissionTexts, ALevelOutsideTheTableGetsTheNearestRow) {
    EXPECT_EQ(&LevelManager::MissionTextsOf(0), &LevelManager::textLevel[0]);
    EXPECT_EQ(&LevelManager::MissionTextsOf(46), &LevelManager::textLevel[44]);
    EXPECT_EQ(LevelManager::MissionTextsOf(16)[0], "Clear stage in 2 minutes");
}

}  // namespace
