/*
 * Finds the controller and looks up its segments, turning an unusable index into null; with four
 * segments, 3 is the last valid index.
 */
#include "objects/SegmentTrigger.h"

#include "platform/core/SceneObject.h"
#include "play/GameController.h"

namespace gunline {

GameController* SegmentTrigger::Game() {
    return GameController::Instance;
}

SceneObject* SegmentTrigger::Segment(GameController& game, int index) {
    if (index < 0 || static_cast<size_t>(index) >= game.TotalList.size()) return nullptr;
    return game.TotalList[static_cast<size_t>(index)].get();
}

}  // namespace gunline
