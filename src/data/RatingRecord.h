#pragma once
// RatingRecord: what the rating prompt's answers write to the store, shared by the prompt of
// the level-complete screen and the one of the menu. Each answer sets the three in-memory
// answer flags, stores all three under "Rated", "Dislike" and "NoThanks", updates the
// "IsDoneRating" history and saves:
//
//   answer      IsDoneRating        isRate  isDislike  isNoThanks
//   rate        previous (0) + 1    true    false      false
//   dislike     -3                  false   true       false
//   no thanks   -1                  false   false      true

namespace gunline {

class RatingRecord {
  public:
    RatingRecord() = delete;

    static void StoreRate();
    static void StoreDislike();
    static void StoreNoThanks();
    /// isRate, isNoThanks and isDislike from the store (absent: false).
    static void LoadAnswers();
};

}  // namespace gunline
