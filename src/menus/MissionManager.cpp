#include "menus/MissionManager.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MissionManager);

void MissionManager::describe(FieldVisitor& f) {
    f("TimeClear", TimeClear);
    f("NumAllEnemy", NumAllEnemy);
    f("NumKillEnemy", NumKillEnemy);
    f("NumKillCombo", NumKillCombo);
    f("numCoinMiss", numCoinMiss);
    f("SwitchWeapon", SwitchWeapon);
    f("IsCompleteMission1", IsCompleteMission1);
    f("IsCompleteMission2", IsCompleteMission2);
    f("IsCompleteMission3", IsCompleteMission3);
    f("rewardCoin1", rewardCoin1);
    f("rewardCoin2", rewardCoin2);
    f("rewardCoin3", rewardCoin3);
}

void MissionManager::Awake() { Instance = this; }

void MissionManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MissionManager::ResetCounters() {
    TimeClear = 0;
    NumAllEnemy = 0;
    NumKillEnemy = 0;
    NumKillCombo = 0;
    numCoinMiss = 0;
    SwitchWeapon = false;
}

void MissionManager::ResetData() {
    ResetCounters();
    IsCompleteMission1 = IsCompleteMission2 = IsCompleteMission3 = false;
    rewardCoin1 = rewardCoin2 = rewardCoin3 = 0;
}

}  // namespace gunline
