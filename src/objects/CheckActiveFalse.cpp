/*
 * When the hero enters, retires one level segment and tightens the camera's left limit. The
 * running index lives in GameController, not here, so it carries on from one trigger to the next.
 */
#include "objects/CheckActiveFalse.h"

#include "objects/SegmentTrigger.h"
#include "objects/TrapRules.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/BoxCollider.h"
#include "play/GameController.h"
#include "play/SmoothPoint.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CheckActiveFalse);

void CheckActiveFalse::OnTriggerEnter(Collider& other) {
    if (!TrapRules::IsHero(other.object())) return;
    // Done before the lookups, so the trigger is spent even if no game or segment is found.
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
    GameController* game = SegmentTrigger::Game();
    if (!game) return;
    const int dropped = game->IndexActiveFalse;
    SceneObject* left = SegmentTrigger::Segment(*game, dropped);
    if (!left) {
        trace("segment_missing").add("IndexActiveFalse", dropped);
        return;
    }
    game->IndexActiveFalse = dropped + 1;
    left->setActive(false);
    TraceEvent ev = trace("segment_off");
    ev.add("IndexActiveFalse", game->IndexActiveFalse);
    // The bound comes from the same segment it was tested on: the next one, when it has
    // anything in it.
    SceneObject* next = SegmentTrigger::Segment(*game, game->IndexActiveFalse);
    // With IndexActiveFalse at 2, segment 2 goes off, the index becomes 3 and XMin comes from
    // segment 3. If that one is absent or empty, XMin keeps its old value.
    if (!next || next->transform().childCount() == 0) return;
    SmoothPoint::XMin = next->transform().child(0)->position().x;
    ev.add("XMin", SmoothPoint::XMin);
}

}  // namespace gunline
