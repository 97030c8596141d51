/*
 * Each answer passes through storeAnswer, which sets the flags in DataGameGlobal and the store
 * together, so a new answer replaces the one before. LoadAnswers restores the flags alone and
 * leaves the IsDoneRating number in the store.
 */
#include "data/RatingRecord.h"

#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "platform/store/Prefs.h"

namespace gunline {

namespace {

void storeAnswer(int doneRating, bool rate, bool dislike, bool noThanks) {
    DataGameGlobal::isRate = rate;
    DataGameGlobal::isDislike = dislike;
    DataGameGlobal::isNoThanks = noThanks;
    Prefs::current().setInt(DataGameGlobal::IsDoneRating, doneRating);
    PlayerPrefsX::SetBool(DataGameGlobal::Rated, rate);
    PlayerPrefsX::SetBool(DataGameGlobal::Dislike, dislike);
    PlayerPrefsX::SetBool(DataGameGlobal::NoThanks, noThanks);
    // One save after the four writes, as the PlayerPrefsX setters do not save.
    Prefs::current().save();
}

}  // namespace

void RatingRecord::StoreRate() {
    // Counts on from the stored number, also after another answer: -3 becomes -2.
    storeAnswer(Prefs::current().getInt(DataGameGlobal::IsDoneRating, 0) + 1, true, false, false);
}

void RatingRecord::StoreDislike() {
    storeAnswer(-3, false, true, false);
}

void RatingRecord::StoreNoThanks() {
    storeAnswer(-1, false, false, true);
}

void RatingRecord::LoadAnswers() {
    DataGameGlobal::isRate = PlayerPrefsX::GetBool(DataGameGlobal::Rated);
    DataGameGlobal::isNoThanks = PlayerPrefsX::GetBool(DataGameGlobal::NoThanks);
    DataGameGlobal::isDislike = PlayerPrefsX::GetBool(DataGameGlobal::Dislike);
}

}  // namespace gunline
