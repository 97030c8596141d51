#pragma once
// CharacterInfo: the level each upgradable weapon has when a hero starts out. On the first start
// these six values, in weapon order, become every hero's stored weapon levels.

#include <array>

namespace gunline {

class CharacterInfo {
  public:
    CharacterInfo() = delete;

    static inline int LevelMachineGun = 1;
    static inline int LevelFlameThrowerGun = 1;
    static inline int LevelRocketLauncherGun = 1;
    static inline int LevelShotGun = 1;
    static inline int LevelGrenadeGun = 1;
    static inline int LevelLaserGun = 1;

    /// The six levels in weapon order (index 0…5).
    static std::array<int, 6> Levels() {
        return {LevelMachineGun, LevelFlameThrowerGun, LevelRocketLauncherGun,
                LevelShotGun,    LevelGrenadeGun,      LevelLaserGun};
    }
};

}  // namespace gunline
