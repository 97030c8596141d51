#pragma once
// IDGun: the weapon indices (weapon number − 1). The index picks the skin ("gun01"…"gun07"),
// the projectile and the damage entry; the weapon number (1…7) is what the player selects.

namespace gunline {

class IDGun {
  public:
    IDGun() = delete;

    static inline int MachineGun = 0;
    static inline int FlameThrower = 1;
    static inline int RocketLauncher = 2;  ///< fires the sonic wave
    static inline int ShotGun = 3;
    static inline int GrenadeLauncher = 4;
    static inline int LaserCannon = 5;
    static inline int EnergyBallLauncher = 6;  ///< fires the homing rocket

    static constexpr int Count = 7;
};

}  // namespace gunline
