/*
 * Start plays one turn, while contacts go separately to TrapRules with the hit sound, so touching
 * counts during and after the turn.
 */
#include "objects/CircleTrap.h"

#include "objects/TrapRules.h"
#include "platform/anim/Tweens.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CircleTrap);

void CircleTrap::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, fx_hit);
}

void CircleTrap::Start() {
    // Being relative, a blade placed at 30 degrees ends at -330, facing as before.
    tween::rotate(transform(), {0, 0, kTurn}, kTurnTime, RotateMode::FastBeyond360)
        .setRelative()
        .setEase(Ease::InOutBack);
}

void CircleTrap::OnTriggerEnter(Collider& other) {
    TrapRules::HeroTouched(other.object(), fx_hit);
}

}  // namespace gunline
