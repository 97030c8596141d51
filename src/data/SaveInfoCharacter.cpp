/*
 * Writes a hero's first-start levels, prices and damages, replacing the whole array under the key.
 * Each Save method checks the index, makes sure the key lists exist and then writes, without
 * saving the store. The key lists are static and shared with HeroRecords, which reads the same
 * entries.
 */
#include "data/SaveInfoCharacter.h"

#include <cassert>

#include "data/CharacterInfo.h"
#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SaveInfoCharacter);

namespace {

// An index out of range stops a build with asserts; without them the caller returns and writes
// nothing.
bool validHero(int hero) {
    assert(hero >= 0 && hero < DataGameGlobal::HeroCount && "hero index outside 0…5");
    return hero >= 0 && hero < DataGameGlobal::HeroCount;
}

}  // namespace

void SaveInfoCharacter::Start() {
    BuildLists();
}

void SaveInfoCharacter::BuildLists() {
    // CharacterID stands for all three lists, which are filled together. A second pass would
    // append the keys again.
    if (!CharacterID.empty()) return;
    for (int h = 0; h < DataGameGlobal::HeroCount; ++h) {
        CharacterID.push_back(*DataGameGlobal::CharacterIDKeys()[size_t(h)]);
        CharacterIDPrice.push_back(*DataGameGlobal::CharacterPriceKeys()[size_t(h)]);
        CharacterIDDame.push_back(*DataGameGlobal::CharacterDameKeys()[size_t(h)]);
    }
}

void SaveInfoCharacter::SaveInfo(int IDCharacter) {
    if (!validHero(IDCharacter)) return;
    BuildLists();
    auto levels = CharacterInfo::Levels();
    PlayerPrefsX::SetIntArray(CharacterID[size_t(IDCharacter)],
                              std::vector<int>(levels.begin(), levels.end()));
}

void SaveInfoCharacter::SavePrice(int IDCharacter) {
    if (!validHero(IDCharacter)) return;
    // Lets the method work before a component's Start has run.
    BuildLists();
    std::vector<int> prices;
    // Entry w must belong to weapon w, as HeroRecords::Prices returns the array by weapon index.
    for (int w = 0; w < DataGameGlobal::UpgradableWeapons; ++w)
        prices.push_back(DataGameGlobal::WeaponPrice(w));
    PlayerPrefsX::SetIntArray(CharacterIDPrice[size_t(IDCharacter)], prices);
}

void SaveInfoCharacter::SaveDame(int IDCharacter) {
    if (!validHero(IDCharacter)) return;
    BuildLists();
    std::vector<int> dames;
    for (int w = 0; w < DataGameGlobal::UpgradableWeapons; ++w)
        dames.push_back(DataGameGlobal::WeaponDame(w));
    PlayerPrefsX::SetIntArray(CharacterIDDame[size_t(IDCharacter)], dames);
}

}  // namespace gunline
