// Which level a run builds, its stage and place in the stage, and its background.

#include "play/LevelNumbers.h"

#include <gtest/gtest.h>

#include "data/DataGameGlobal.h"
#include "data/StoreFixture.h"

using namespace gunline;

namespace {

// Stages are 15 levels long and both results count from 1, so the cases sit on either side of each
// boundary. Level 15 closes stage 1, while level 16 gives (16 - 1) / 15 + 1 = stage 2 and place 1.
TEST(LevelNumbers, StageAndLevelInStage) {
    struct Case {
        int level, stage, inStage;
    } cases[] = {{1, 1, 1},   {14, 1, 14}, {15, 1, 15}, {16, 2, 1},
                 {29, 2, 14}, {30, 2, 15}, {31, 3, 1},  {45, 3, 15}};
    for (auto c : cases) {
        StageOfLevel s = StageOf(c.level);
        EXPECT_EQ(s.stage, c.stage) << "level " << c.level;
        EXPECT_EQ(s.levelOfStage, c.inStage) << "level " << c.level;
    }
}

// The index counts from 0. Level 46 with nine backgrounds gives (46 - 1) / 5 = 9, one past the
// last index 8, so 0 is expected again.
TEST(LevelNumbers, ANewBackgroundEveryFiveLevelsWrappingAfterTheLast) {
    struct Case {
        int level, count, index;
    } cases[] = {{1, 9, 0},  {5, 9, 0},  {6, 9, 1},
                 {45, 9, 8}, {46, 9, 0}, {41, 3, 2} /* clamped to the backgrounds there are */,
                 {7, 1, 0}};
    for (auto c : cases)
        EXPECT_EQ(BackgroundIndex(c.level, c.count), c.index) << "level " << c.level;
}

class LevelChoice : public gunline::testing::StoreFixture {};

TEST_F(LevelChoice, StoredProgressUnlessTheLevelWasChosen) {
    EXPECT_EQ(ChosenLevel(false, 9, 0), 1) << "first run on the difficulty: no progress key";
    prefs->setInt(DataGameGlobal::ProgressKey(0), 1);
    EXPECT_EQ(ChosenLevel(false, 9, 0), 1);
    // A stored 0 is not a playable level, so it has to give level 1 just as a missing key does.
    prefs->setInt(DataGameGlobal::ProgressKey(0), 0);
    EXPECT_EQ(ChosenLevel(false, 9, 0), 1);
    prefs->setInt(DataGameGlobal::ProgressKey(1), 12);
    EXPECT_EQ(ChosenLevel(false, 9, 1), 12);
    EXPECT_EQ(ChosenLevel(false, 9, 0), 1) << "each difficulty has its own progress";
    // The stored progress here is 12, so getting 9 shows that the flag makes the second argument
    // win.
    EXPECT_EQ(ChosenLevel(true, 9, 1), 9) << "a level picked on level select is kept";
}

}  // namespace
