#pragma once
// The boss tests' level: the enemy fixture (physics, skeletons, tweens, the game's templates)
// with a stand-in hero that also answers what a boss asks of the hero at the end of a fight —
// the won fight, the stopped guns, the level's completion and the screen clear's damage.

#include <vector>

#include "../enemies/EnemyFixture.h"
#include "platform/core/Clock.h"

namespace gunline::testing {

class BossTest : public EnemyTest {
  protected:
    void setAtkBossDone() override { atkBossDone = true; }
    void stopAllGun() override { ++gunsStopped; }
    void DoneLevel() override { doneAt.push_back(engine.clock().time()); }
    void setWeaponDamage(int amount) override { heroDamage = amount; }

    bool atkBossDone = false;
    int gunsStopped = 0;
    std::vector<double> doneAt;  ///< game times DoneLevel was called at
};

}  // namespace gunline::testing
