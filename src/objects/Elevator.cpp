/*
 * Builds one looping tween sequence at start, which does all the moving.
 */
#include "objects/Elevator.h"

#include "platform/anim/Tweens.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Elevator);

void Elevator::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, isVertical);
    GUNLINE_FIELD(f, distance);
    GUNLINE_FIELD(f, duration);
    GUNLINE_FIELD(f, DelayTime);
}

void Elevator::Start() {
    Transform& t = transform();
    auto ride = [&](float d) -> Tween& {
        Tween& move = isVertical ? static_cast<Tween&>(tween::localMoveY(t, d, duration))
                                 : static_cast<Tween&>(tween::localMoveX(t, d, duration));
        // Relative moves let the second ride undo the first: with distance 4 it goes +4, then −4,
        // and ends where the loop began.
        return move.setRelative().setEase(Ease::Linear);
    };
    Sequence& s = tween::sequence();
    s.append(ride(distance)).appendInterval(DelayTime).append(ride(-distance));
    // With the defaults a loop takes 2 + 0.25 + 2 = 4.25 s. It never ends by itself, so it is tied
    // to the object.
    s.setDelay(DelayTime).setLoops(-1, LoopType::Restart).linkTo(object());
}

}  // namespace gunline
