#pragma once
// HeroRecords: the hero and weapon records the shop reads and writes — each hero's weapon
// levels, upgrade prices and damages, the list of unlocked heroes — and the upgrade formula.
//
// Records come back from the store at their full length: a short or empty array (a store from
// an older build, or a damaged one) gets the first-start value for each missing entry, and
// the entries that are there are kept. Hero 0 is always unlocked and never bought.

#include <vector>

namespace gunline {

class HeroRecords {
  public:
    HeroRecords() = delete;

    static constexpr int MaxLevel = 20;  ///< upgrades stop here

    /// The hero's weapon levels, prices and damages (index = weapon 0…5), mended to full length.
    static std::vector<int> Levels(int hero);
    static std::vector<int> Prices(int hero);
    static std::vector<int> Dames(int hero);
    /// Writes them (without saving the store).
    static void StoreLevels(int hero, const std::vector<int>& v);
    static void StorePrices(int hero, const std::vector<int>& v);
    static void StoreDames(int hero, const std::vector<int>& v);

    /// `stored` filled up to `length` with `firstStart(i)` for every missing index i.
    static std::vector<int> Mended(std::vector<int> stored, int length, int (*firstStart)(int));

    /// The unlock record as stored (hero ids as floats, in order of unlocking).
    static std::vector<float> UnlockRecord();
    /// The hero ids of the record that name a hero 1…5, each once.
    static std::vector<int> UnlockedHeroes();
    static bool IsUnlocked(int hero);
    /// Appends `hero` to the unlock record (without saving); nothing if it is already there.
    static void StoreUnlock(int hero);

    /// Damage of weapon `weapon` (0…5) at level `level` before the 20 % bonus.
    static int BaseDame(int weapon, int level);
    struct Step {
        int price;  ///< the next upgrade's price
        int dame;   ///< the damage in play
    };
    /// What an upgrade to `level` stores: price 100 × level + 100, damage base + ⌊base × 0.2⌋.
    static Step Formula(int weapon, int level);
};

}  // namespace gunline
