#pragma once
// The segment bookkeeping shared by the two segment triggers (CheckActiveTrue and
// CheckActiveFalse): the level's segments are GameController's TotalList, in order, counted
// through by IndexActiveTrue (the last switched on) and IndexActiveFalse (the next to drop).
// Every index is checked against the list; a trigger whose segment is past the end of the
// list does nothing (and says so in the trace).

#include <cstddef>

namespace gunline {

class GameController;
class SceneObject;

namespace SegmentTrigger {

/// The running gameplay controller, or null (the trigger then does nothing).
GameController* Game();
/// Segment `index` of the controller's TotalList; null when out of range or gone.
SceneObject* Segment(GameController& game, int index);

}  // namespace SegmentTrigger

}  // namespace gunline
