// The mission counters start every level from nothing.

#include "menus/MissionManager.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace gunline;

namespace {

TEST(MissionCounters, ResetDataClearsCountersAndResults) {
    Engine engine;
    auto& m = engine.createObject("MissionManager").addComponent<MissionManager>();
    EXPECT_EQ(MissionManager::Instance, &m);
    MissionManager::TimeClear = 75.5f;
    MissionManager::NumAllEnemy = 4;
    MissionManager::NumKillEnemy = 6;
    MissionManager::NumKillCombo = 3;
    MissionManager::numCoinMiss = 2;
    MissionManager::SwitchWeapon = true;
    m.IsCompleteMission2 = true;
    m.rewardCoin3 = 1000;

    m.ResetData();
    EXPECT_EQ(MissionManager::TimeClear, 0);
    EXPECT_EQ(MissionManager::NumAllEnemy, 0);
    EXPECT_EQ(MissionManager::NumKillEnemy, 0);
    EXPECT_EQ(MissionManager::NumKillCombo, 0);
    EXPECT_EQ(MissionManager::numCoinMiss, 0);
    EXPECT_FALSE(MissionManager::SwitchWeapon);
    EXPECT_FALSE(m.IsCompleteMission2);
    EXPECT_EQ(m.rewardCoin3, 0);

    engine.destroy(m.object());
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(MissionManager::Instance, nullptr);
}

}  // namespace
