/*
 * Plain arithmetic on level numbers that counts from 1, plus one read of the stored progress when
 * the player has not picked a level.
 */
#include "play/LevelNumbers.h"

#include <algorithm>

#include "data/DataGameGlobal.h"
#include "platform/store/Prefs.h"

namespace gunline {

namespace {
constexpr int kLevelsPerStage = 15;
constexpr int kLevelsPerBackground = 5;
constexpr int kLevels = 45;
}  // namespace

StageOfLevel StageOf(int n) {
    if (n < kLevelsPerStage) return {1, n};
    // The last level of a stage needs its own case: 30 gives stage 2, level 15, where the line
    // below would give stage 3, level 0.
    if (n % kLevelsPerStage == 0) return {n / kLevelsPerStage, kLevelsPerStage};
    return {n / kLevelsPerStage + 1, n - kLevelsPerStage * (n / kLevelsPerStage)};
}

int ChosenLevel(bool isUserSelectLevel, int chosenLevel, int difficulty) {
    if (isUserSelectLevel) return chosenLevel;
    int progress = Prefs::current().getInt(DataGameGlobal::ProgressKey(difficulty), 0);
    return progress > 1 ? progress : 1;
}

int BackgroundIndex(int idLevel, int count) {
    // Integer remainder as the level data expects it: level 0 or below lands on index 0.
    int index = ((idLevel - 1) % kLevels) / kLevelsPerBackground;
    // The inner max keeps the upper bound at 0 when count is 0, since clamp needs low ≤ high. With
    // 9 backgrounds level 45 gives 44 / 5 = 8, and level 46 wraps to 0.
    return std::clamp(index, 0, std::max(count - 1, 0));
}

}  // namespace gunline
