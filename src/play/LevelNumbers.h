#pragma once
// The numbers of a level that the gameplay scene and the level-select screen share: which level
// a run plays, its stage and place in the stage, and its background.

namespace gunline {

struct StageOfLevel {
    int stage = 1;         ///< 1…3 for the levels 1…45
    int levelOfStage = 1;  ///< 1…15
};

/// Stage s holds the levels 15·(s − 1) + 1 … 15·s.
StageOfLevel StageOf(int idLevel);

/// The level a run of the gameplay scene builds: the one chosen on level select when the player
/// chose one, else the stored progress of the difficulty (level 1 while it is absent or ≤ 1).
int ChosenLevel(bool isUserSelectLevel, int chosenLevel, int difficulty);

/// A new background every five levels, wrapping after 45 and clamped to the `count` there are.
int BackgroundIndex(int idLevel, int count);

}  // namespace gunline
