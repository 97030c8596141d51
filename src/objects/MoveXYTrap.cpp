/*
 * Start builds one endless tween sequence that does all the moving; after that only trigger
 * contacts reach this code, and they go to the shared hero rule.
 */
#include "objects/MoveXYTrap.h"

#include "objects/TrapRules.h"
#include "platform/anim/Tweens.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MoveXYTrap);

void MoveXYTrap::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, isVertical);
    GUNLINE_FIELD(f, distance);
    GUNLINE_FIELD(f, duration);
    GUNLINE_FIELD(f, DelayTime);
    GUNLINE_FIELD(f, fx_hit);
}

void MoveXYTrap::Start() {
    Transform& t = transform();
    auto out = [&](float d) -> Tween& {
        Tween& move = isVertical ? static_cast<Tween&>(tween::localMoveY(t, d, duration))
                                 : static_cast<Tween&>(tween::localMoveX(t, d, duration));
        return move.setRelative().setEase(Ease::InOutBack);
    };
    Sequence& s = tween::sequence();
    s.insert(0, tween::rotate(t, {0, 0, kTurns}, 2 * duration, RotateMode::FastBeyond360)
                    .setEase(Ease::InOutBack));
    s.insert(0, out(distance));
    // With distance 3 and duration 1 the trap moves +3 during the first second and -3 during the
    // next, while the spin spans both. The relative moves cancel, so each loop ends where it
    // began.
    s.insert(duration, out(-distance));
    s.setDelay(DelayTime).setLoops(-1, LoopType::Restart).linkTo(object());
}

void MoveXYTrap::OnTriggerEnter(Collider& other) {
    TrapRules::HeroTouched(other.object(), fx_hit);
}

}  // namespace gunline
