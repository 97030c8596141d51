#pragma once
// FirstStartSetup: the records a store gets on the game's first start, and the game-wide
// values every start loads back from the store.
//
// The set-up writes, in this order: the progress of each difficulty ("0", "1", "2") = IDLevel;
// "DataCoin" = CoinOfPlayer (saved); "KeyMusic" = true with IsMusicOn; then every hero's weapon
// levels, then every hero's prices, then every hero's damages; and saves.
//
// It runs once per store. "DoFirstGame" stays 0 until the first purchase, upgrade or video
// unlock, so it cannot tell a first start from a later one; a marker of our own
// (FirstStartDoneKey) is written with the records and keeps the set-up from ever running again
// on that store. A record that is already there (written by --prefs, or by a build from before
// the marker) is left as it is, so the set-up never replaces progress, coins, the sound setting
// or hero records.

#include <string>

namespace gunline {

class FirstStartSetup {
  public:
    FirstStartSetup() = delete;

    static inline const std::string FirstStartDoneKey = "FirstStartDone";

    /// True when the store has had no first-start set-up: no marker, and "DoFirstGame" 0.
    static bool IsFirstStart();
    /// Runs the set-up if this is the store's first start; true if it ran.
    static bool RunIfFirstStart();
    /// isFirstGame = "DoFirstGame", IsMusicOn = "KeyMusic", CoinOfPlayer = "DataCoin".
    static void LoadSavedRecords();
    /// What a scene that needs the saved records calls at its start: the set-up if due, then
    /// the values loaded back.
    static void PrepareRecords();
};

}  // namespace gunline
