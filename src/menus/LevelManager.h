#pragma once
// LevelManager: the level-select screen of the menu scene. It owns the game-wide table of the
// three mission texts of every level, which the gameplay scene shows too.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class LevelManager : public Behaviour {
    GUNLINE_COMPONENT(LevelManager)
  public:
    static constexpr int LevelCount = 45;
    static constexpr int MissionSlots = 3;
    using MissionTexts = std::array<std::array<std::string, MissionSlots>, LevelCount>;

    static inline LevelManager* Instance = nullptr;
    /// Row = level − 1, column = mission slot − 1; shown as they stand (trailing spaces too).
    static const MissionTexts textLevel;
    /// Level-in-stage of the shown level.
    static inline float LevelOfStage = 0;

    /// The texts of level `idLevel`, its row clamped to the table.
    static const std::array<std::string, MissionSlots>& MissionTextsOf(int idLevel);

    void Awake() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    /// Plays the chosen level (or, with none chosen, the difficulty's stored progress) through
    /// the loading screen.
    void OnClickContinueBtn();
};

}  // namespace gunline
