// The rating prompt's answers in the store.

#include "data/PlayerPrefsX.h"
#include "data/RatingRecord.h"
#include "data/StoreFixture.h"

using namespace gunline;

// Gives a series of answers to the rating prompt and checks after each one the history number, the
// three flags in the store and the copy in memory. The answers build on one another, since the
// history number carries over from step to step. At the end the memory is reset and LoadAnswers()
// has to bring the last answer back from the store.
class RatingRecordTest : public gunline::testing::StoreFixture {};

TEST_F(RatingRecordTest, HistoryAndFlagsFollowEachAnswer) {
    struct Step {
        void (*answer)();
        int doneRating;
        bool rated, dislike, noThanks;
    };
    // The order of the steps matters. A rating adds one to the number whatever its sign: 0 to 1, 1
    // to 2, and later -3 to -2. The other two answers leave it negative. In each row one flag is
    // set, so an answer also has to clear the flag of the one before.
    const Step steps[] = {{&RatingRecord::StoreRate, 1, true, false, false},
                          {&RatingRecord::StoreRate, 2, true, false, false},
                          {&RatingRecord::StoreDislike, -3, false, true, false},
                          {&RatingRecord::StoreRate, -2, true, false, false},
                          {&RatingRecord::StoreNoThanks, -1, false, false, true}};
    for (const Step& s : steps) {
        s.answer();
        EXPECT_EQ(prefs->getInt("IsDoneRating"), s.doneRating);
        EXPECT_EQ(PlayerPrefsX::GetBool("Rated"), s.rated);
        EXPECT_EQ(PlayerPrefsX::GetBool("Dislike"), s.dislike);
        EXPECT_EQ(PlayerPrefsX::GetBool("NoThanks"), s.noThanks);
        EXPECT_EQ(DataGameGlobal::isRate, s.rated);
        EXPECT_TRUE(prefs->unsavedKeys().empty()) << "each answer is saved";
    }

    // Without the reset, the flags still in memory would satisfy the checks even if LoadAnswers()
    // read nothing.
    DataGameGlobal::ResetToDefaults();
    RatingRecord::LoadAnswers();
    EXPECT_TRUE(DataGameGlobal::isNoThanks);
    EXPECT_FALSE(DataGameGlobal::isRate);
    EXPECT_FALSE(DataGameGlobal::isDislike);
}
