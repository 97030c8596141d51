#pragma once
// MissionManager: the counters the three missions of a level are checked against when the
// level is won. They live from the hero's spawn (ResetData) to the win.

#include "platform/core/Component.h"

namespace gunline {

class MissionManager : public Behaviour {
    GUNLINE_COMPONENT(MissionManager)
public:
    static inline MissionManager* Instance = nullptr;

    // --- counters of the level being played ----------------------------------------------
    static inline float TimeClear = 0;      ///< seconds played with the hero alive
    static inline int NumAllEnemy = 0;      ///< enemies still alive (counted when the intro ends)
    static inline int NumKillEnemy = 0;     ///< enemies killed
    static inline int NumKillCombo = 0;     ///< kill-combo count
    static inline int numCoinMiss = 0;      ///< gold coins gone uncollected
    static inline bool SwitchWeapon = false;  ///< the hero fired another weapon than its default

    // --- results of the check --------------------------------------------------------------
    bool IsCompleteMission1 = false, IsCompleteMission2 = false, IsCompleteMission3 = false;
    int rewardCoin1 = 0, rewardCoin2 = 0, rewardCoin3 = 0;  ///< coins

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnDestroy() override;

    /// Every counter to 0 or false and the results cleared; the hero's spawn calls it.
    void ResetData();
    /// The counters alone (also without a MissionManager in the scene).
    static void ResetCounters();
};

}  // namespace gunline
