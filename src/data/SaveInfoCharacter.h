#pragma once
// SaveInfoCharacter: the per-hero weapon records of the menu scene. For each hero (index 0…5)
// three int arrays of six entries, one per upgradable weapon (index 0…5): levels, next upgrade
// prices and damages, under the key names in CharacterID, CharacterIDPrice and CharacterIDDame.
// The Energy weapon (index 6) has no record.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace gunline {

class SaveInfoCharacter : public Behaviour {
    GUNLINE_COMPONENT(SaveInfoCharacter)
  public:
    /// Key names by hero index: "CharcterID1"…, "CharacterPrice1"…, "CharacterDame1"….
    static inline std::vector<std::string> CharacterID;
    static inline std::vector<std::string> CharacterIDPrice;
    static inline std::vector<std::string> CharacterIDDame;

    void Start() override;

    /// Fills the three key lists from DataGameGlobal's key names, once.
    static void BuildLists();

    /// Writes the hero's weapon levels: CharacterInfo's six starting levels.
    static void SaveInfo(int IDCharacter);
    /// Writes the hero's upgrade prices: MachinePrice … LaserPrice.
    static void SavePrice(int IDCharacter);
    /// Writes the hero's damages: MachineDame … LaserDame.
    static void SaveDame(int IDCharacter);
};

}  // namespace gunline
