#include "menus/LevelManager.h"

#include <algorithm>

#include "data/DataGameGlobal.h"
#include "platform/core/Engine.h"
#include "play/LevelNumbers.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(LevelManager);

const LevelManager::MissionTexts LevelManager::textLevel = {{
    {{"Kill 10 enemies", "Collect all coins", "Clear stage in 2 minutes"}},          // 1
    {{"Collect all coins", "Kill all enemies", "Clear stage in 2 minutes"}},         // 2
    {{"Complete 10 kills combo", "Collect all coins", "Clear stage in 2 minutes"}},  // 3
    {{"Collect all coins", "Kill all enemies", "Clear stage in 2 minutes"}},         // 4
    {{"Kill all enemies", "Switch weapons 2 times", "Kill boss using R-weapon"}},    // 5
    {{"Complete 10 kill combo", "Kill all enemies", "Clear stage with full HP "}},   // 6
    {{"Collect all coins", "Kill all enemies", "Clear stage in 2 minutes"}},         // 7
    {{"Kill 20 enemies", "Collect all coins", "Clear stage in 2 minutes"}},          // 8
    {{"Kill 20 enemies", "Complete 10 kill combo by B-weapon",
      "Clear stage only using F-weapon"}},                                           // 9
    {{"Collect all coins", "Kill all enemies", "Clear stage with full HP"}},         // 10
    {{"Kill all enemies", "Clear stage with full HP", "Clear stage in 2 minutes"}},  // 11
    {{"Kill all enemies", "Collect all coins", "Clear stage only using B-weapon"}},  // 12
    {{"Collect all coins", "Clear stage in 3 minutes", "Complete 15 kill combo"}},   // 13
    {{"Clear stage only using R-weapon", "Clear stage in 3 minutes",
      "Clear stage with full HP"}},                                                            // 14
    {{"Kill all enemies", "Collect all coins", "Clear stage in 3 minutes"}},                   // 15
    {{"Clear stage in 2 minutes", "Collect all coins", "Clear stage only using S-weapon "}},   // 16
    {{"Kill all enemies", "Clear stage in 3 minutes", "Complete 10 kill combo by S-weapon"}},  // 17
    {{"Collect all coins", "Complete 15 kill combo", "Clear stage in 2 minutes"}},             // 18
    {{"Kill all enemies", "Collect all coins", "Clear stage with full HP"}},                   // 19
    {{"Clear stage in 4 minutes", "Kill all enemies", "Clear stage only using G-weapon"}},     // 20
    {{"Collect all coins", "Kill all enemies", "Clear stage with full HP"}},                   // 21
    {{"Clear stage only using L-weapon", "Clear stage in 3 minutes", "Kill all enemies"}},     // 22
    {{"Kill all enemies", "Complete 10 kill combo", "Clear stage only using S-weapon"}},       // 23
    {{"Clear stage with full HP", "Kill all enemies", "Clear stage only using F-weapon"}},     // 24
    {{"Complete 10 kill combo", "Kill all enemies", "Clear stage only using R-weapon"}},       // 25
    {{"Kill all enemies", "Clear stage with full HP", "Clear stage in 3 minutes "}},           // 26
    {{"Clear stage only using F-weapon", "Collect all coins", "Kill all enemies"}},            // 27
    {{"Clear stage in 3 minutes", "Clear stage only using L-weapon", "Kill all enemies"}},     // 28
    {{"Clear stage with full HP", "Kill all enemies", "Clear stage in 3 minutes"}},            // 29
    {{"Kill all enemies", "Clear stage in 3 minutes", "Clear stage only using G-weapon"}},     // 30
    {{"Clear stage in 3 minutes", "Kill all enemies", "Clear stage only using F-weapon"}},     // 31
    {{"Kill all enemies", "Complete 10 kill combo", "Collect all coins "}},                    // 32
    {{"Clear stage in 3 minutes", "Kill all enemies", "Clear stage with full HP"}},            // 33
    {{"Complete 10 kill combo", "Clear stage only using S-weapon", "Kill all enemies"}},       // 34
    {{"Clear stage only using L-weapon", "Complete 15 kill combo", "Kill all enemies"}},       // 35
    {{"Clear stage in 3 minutes", "Kill all enemies", "Clear stage only using R-weapon"}},     // 36
    {{"Kill all enemies", "Clear stage only using F-weapon", "Collect all coins"}},            // 37
    {{"Complete 10 kill combo", "Kill all enemies", "Clear stage only using B-weapon"}},       // 38
    {{"Collect all coins", "Clear stage in 4 minutes", "Kill all enemies"}},                   // 39
    {{"Clear stage in 3 minutes", "Kill all enemies", "Clear stage with full HP"}},            // 40
    {{"Collect all coins", "Kill all enemies", "Clear stage only using L-weapon"}},            // 41
    {{"Kill all enemies", "Clear stage in 3 minutes", "Clear stage only using R-weapon"}},     // 42
    {{"Collect all coins", "Kill all enemies", "Clear stage with full HP"}},                   // 43
    {{"Complete 15 kill combo", "Clear stage in 3 minutes", "Kill all enemies"}},              // 44
    {{"Clear stage only using R-weapon", "Kill all enemies", "Clear stage with full HP"}},     // 45
}};

const std::array<std::string, LevelManager::MissionSlots>& LevelManager::MissionTextsOf(
    int idLevel) {
    return textLevel[std::clamp(idLevel - 1, 0, LevelCount - 1)];
}

void LevelManager::Awake() {
    Instance = this;
}

void LevelManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LevelManager::OnMessage(const Message& m) {
    if (m.is("OnClickContinueBtn")) OnClickContinueBtn();
}

void LevelManager::OnClickContinueBtn() {
    constexpr int kLoadingScene = 3;
    SoundController::PlayButtonTap();
    DataGameGlobal::IsTestBossMap = DataGameGlobal::IsTestEnemy = false;
    // Level 1 is played after the opening cut scene while it has not been watched in this run.
    constexpr int kCutScene = 4;
    int level = ChosenLevel(DataGameGlobal::IsUserSelectLevel, DataGameGlobal::IDLevel,
                            DataGameGlobal::DifficultLevel);
    if (level == 1 && !DataGameGlobal::DoneWatchTutorial) {
        engine().scenes().loadScene(kCutScene);
        return;
    }
    DataGameGlobal::IDScene = 2;
    engine().scenes().loadScene(kLoadingScene);
}

}  // namespace gunline
