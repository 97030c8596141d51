/*
 * Reads and writes the heroes' weapon arrays and the unlock list through PlayerPrefsX, and
 * computes upgrade steps. The three kinds of array share one load and one store, told apart by a
 * function that returns the key list and, for reading, one that gives a weapon's first-start
 * value. With a hero index out of range a read yields first-start values and a write does nothing.
 * Records are not cached, so a change means reading the array, editing it and storing it whole.
 */
#include "data/HeroRecords.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/CharacterInfo.h"
#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "data/SaveInfoCharacter.h"

namespace gunline {

namespace {

bool validHero(int hero) {
    return hero >= 0 && hero < DataGameGlobal::HeroCount;
}

// A weapon outside the level table starts at level 1.
int firstLevel(int weapon) {
    auto levels = CharacterInfo::Levels();
    return weapon >= 0 && weapon < static_cast<int>(levels.size())
               ? levels[static_cast<size_t>(weapon)]
               : 1;
}

// The index is not checked here; load and store call validHero first.
const std::string& key(const std::vector<std::string>& (*list)(), int hero) {
    return list()[static_cast<size_t>(hero)];
}

// The key lists are empty until BuildLists has run, and a record may be asked for before a
// SaveInfoCharacter has started.
const std::vector<std::string>& levelKeys() {
    SaveInfoCharacter::BuildLists();
    return SaveInfoCharacter::CharacterID;
}
const std::vector<std::string>& priceKeys() {
    SaveInfoCharacter::BuildLists();
    return SaveInfoCharacter::CharacterIDPrice;
}
const std::vector<std::string>& dameKeys() {
    SaveInfoCharacter::BuildLists();
    return SaveInfoCharacter::CharacterIDDame;
}

std::vector<int> load(const std::vector<std::string>& (*keys)(), int hero, int (*firstStart)(int)) {
    std::vector<int> stored;
    if (validHero(hero)) stored = PlayerPrefsX::GetIntArray(key(keys, hero));
    // An absent or unreadable record arrives as an empty vector, so its entries all become
    // first-start values.
    return HeroRecords::Mended(std::move(stored), DataGameGlobal::UpgradableWeapons, firstStart);
}

void store(const std::vector<std::string>& (*keys)(), int hero, const std::vector<int>& v) {
    if (validHero(hero)) PlayerPrefsX::SetIntArray(key(keys, hero), v);
}

}  // namespace

// With two entries stored and a length of 6, indices 0 and 1 stay and firstStart fills 2 to 5. A
// longer array is returned uncut.
std::vector<int> HeroRecords::Mended(std::vector<int> stored, int length, int (*firstStart)(int)) {
    for (int i = static_cast<int>(stored.size()); i < length; ++i) stored.push_back(firstStart(i));
    return stored;
}

std::vector<int> HeroRecords::Levels(int hero) {
    return load(levelKeys, hero, firstLevel);
}
std::vector<int> HeroRecords::Prices(int hero) {
    return load(priceKeys, hero, DataGameGlobal::WeaponPrice);
}
std::vector<int> HeroRecords::Dames(int hero) {
    return load(dameKeys, hero, DataGameGlobal::WeaponDame);
}
void HeroRecords::StoreLevels(int hero, const std::vector<int>& v) {
    store(levelKeys, hero, v);
}
void HeroRecords::StorePrices(int hero, const std::vector<int>& v) {
    store(priceKeys, hero, v);
}
void HeroRecords::StoreDames(int hero, const std::vector<int>& v) {
    store(dameKeys, hero, v);
}

std::vector<float> HeroRecords::UnlockRecord() {
    return PlayerPrefsX::GetFloatArray(DataGameGlobal::CharacterUnlockID);
}

std::vector<int> HeroRecords::UnlockedHeroes() {
    std::vector<int> out;
    for (float f : UnlockRecord()) {
        // Rounding a NaN or an infinity has no specified result, so these are dropped first.
        if (!std::isfinite(f)) continue;
        int id = static_cast<int>(std::lround(f));
        // Hero 0 needs no entry and is skipped: a record of 2, 0, 2, 4 gives 2, 4.
        if (id >= 1 && id < DataGameGlobal::HeroCount &&
            std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
    }
    return out;
}

bool HeroRecords::IsUnlocked(int hero) {
    // UnlockedHeroes leaves out 0, so hero 0 has to be answered here.
    if (hero == 0) return true;
    std::vector<int> ids = UnlockedHeroes();
    return std::find(ids.begin(), ids.end(), hero) != ids.end();
}

void HeroRecords::StoreUnlock(int hero) {
    if (!validHero(hero) || IsUnlocked(hero)) return;
    // The raw record is extended, not the filtered list, so the entries already there are written
    // back too.
    std::vector<float> record = UnlockRecord();
    record.push_back(static_cast<float>(hero));
    PlayerPrefsX::SetFloatArray(DataGameGlobal::CharacterUnlockID, record);
}

int HeroRecords::BaseDame(int weapon, int level) {
    struct Row {
        int perLevel, plus;
    };
    // machine gun, flame thrower, rocket launcher, shotgun, grenade launcher, laser cannon
    static constexpr std::array<Row, 6> kBase = {
        {{3, 13}, {1, 4}, {8, 32}, {3, 12}, {4, 14}, {4, 12}}};
    if (weapon < 0 || weapon >= static_cast<int>(kBase.size())) return 0;
    const Row& r = kBase[static_cast<size_t>(weapon)];
    // Weapon 2 at level 3 gives 8 × 3 + 32 = 56.
    return r.perLevel * level + r.plus;
}

HeroRecords::Step HeroRecords::Formula(int weapon, int level) {
    // Weapon 0 at level 1 has base 16 and bonus 16 / 5 = 3, so the step is price 200, damage 19.
    int base = BaseDame(weapon, level);
    // The integer part of base × 0.2, exactly (base is never negative).
    return {100 * level + 100, base + base / 5};
}

}  // namespace gunline
