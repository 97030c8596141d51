/*
 * Starts one endless back-and-forth tween: from y 2 with Distance 5 the platform rides between 2
 * and 5, 2 s for the round trip.
 */
#include "objects/ElevatorVer.h"

#include "platform/anim/Tweens.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ElevatorVer);

void ElevatorVer::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Distance);
}

void ElevatorVer::Start() {
    tween::moveY(transform(), Distance, kRideTime)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Yoyo);
}

}  // namespace gunline
