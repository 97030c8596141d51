#include "menus/MissionManager.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MissionManager);

void MissionManager::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, TimeClear);
    GUNLINE_FIELD(f, NumAllEnemy);
    GUNLINE_FIELD(f, NumKillEnemy);
    GUNLINE_FIELD(f, NumKillCombo);
    GUNLINE_FIELD(f, numCoinMiss);
    GUNLINE_FIELD(f, SwitchWeapon);
    GUNLINE_FIELD(f, IsCompleteMission1);
    GUNLINE_FIELD(f, IsCompleteMission2);
    GUNLINE_FIELD(f, IsCompleteMission3);
    GUNLINE_FIELD(f, rewardCoin1);
    GUNLINE_FIELD(f, rewardCoin2);
    GUNLINE_FIELD(f, rewardCoin3);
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
