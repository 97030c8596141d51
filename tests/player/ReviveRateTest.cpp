// What a win does to the level number and the difficulty's progress, and when the rating
// prompt comes back for each answer.

#include <gtest/gtest.h>

#include "player/PlayerController.h"

using namespace gunline;

namespace {

// Calls the rule as a plain function, with no scene or stored settings: level won, whether the
// player chose it, and stored progress go in; the next level, whether to store it and whether
// continue stays on come out.
TEST(ReviveProgress, AWinMovesOnWithoutEverLoweringTheProgress) {
    struct Case {
        int level;
        bool userSelect;
        int stored;
        PlayerController::LevelAdvance expected;
    };
    // Level 3 replayed with 10 stored leads to 4, which is not stored because it would lower the
    // progress. Level 10 leads to 11, which is.
    const Case cases[] = {
        {3, true, 10, {4, false, true}},   // replaying level 3 with 10 unlocked
        {10, true, 10, {11, true, true}},  // the chosen level is the progress level
        {7, false, 7, {8, true, true}},
        {45, false, 45, {45, false, false}},  // the last level disables continue
        {45, true, 45, {45, false, false}},
    };
    for (const Case& c : cases) {
        auto got = PlayerController::AdvanceLevel(c.level, c.userSelect, c.stored);
        EXPECT_EQ(got.IDLevel, c.expected.IDLevel) << c.level;
        EXPECT_EQ(got.storeProgress, c.expected.storeProgress) << c.level;
        EXPECT_EQ(got.continueEnabled, c.expected.continueEnabled) << c.level;
    }
}

TEST(ReviveRate, ThePromptReturnsAfterTheLevelsOfEachAnswer) {
    // The two schedules are passed in: every fifth level after "no thanks", every fifteenth after
    // "dislike".
    const std::vector<int> noThanks{5, 10, 15, 20, 25, 30, 35, 40, 45}, dislikes{15, 30, 45};
    struct Answer {
        const char* name;
        bool rated, noThanks, dislike;
        // The columns are not in level order: level 10 comes last. It separates "no thanks", which
        // asks again there, from "dislike", which waits for 15.
        bool after5, after15, after30, after45, after10;
    };
    const Answer answers[] = {
        {"never answered", false, false, false, true, false, false, false, false},
        {"no thanks", false, true, false, true, true, true, true, true},
        {"dislike", false, false, true, false, true, true, true, false},
        {"rated", true, false, false, false, false, false, false, false},
    };
    for (const Answer& a : answers) {
        auto shows = [&](int level) {
            return PlayerController::ShouldShowRate(level, a.rated, a.noThanks, a.dislike, noThanks,
                                                    dislikes);
        };
        EXPECT_EQ(shows(5), a.after5) << a.name;
        EXPECT_EQ(shows(15), a.after15) << a.name;
        EXPECT_EQ(shows(30), a.after30) << a.name;
        EXPECT_EQ(shows(45), a.after45) << a.name;
        EXPECT_EQ(shows(10), a.after10) << a.name;
    }
}

}  // namespace
