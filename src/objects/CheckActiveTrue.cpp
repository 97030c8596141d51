/*
 * When the hero enters, switches on the segment after the one IndexActiveTrue names, then moves
 * that shared index in GameController forward.
 */
#include "objects/CheckActiveTrue.h"

#include "objects/SegmentTrigger.h"
#include "objects/TrapRules.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/BoxCollider.h"
#include "play/GameController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CheckActiveTrue);

void CheckActiveTrue::OnTriggerEnter(Collider& other) {
    if (!TrapRules::IsHero(other.object())) return;
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
    GameController* game = SegmentTrigger::Game();
    if (!game) return;
    // With the index at 1, segment 2 is looked up. The new value is stored only once the segment
    // is found, so a failed lookup leaves it at 1.
    int next = game->IndexActiveTrue + 1;
    SceneObject* segment = SegmentTrigger::Segment(*game, next);
    if (!segment) {
        trace("segment_missing").add("IndexActiveTrue", next);
        return;
    }
    game->IndexActiveTrue = next;
    segment->setActive(true);
    trace("segment_on").add("IndexActiveTrue", next);
}

}  // namespace gunline
