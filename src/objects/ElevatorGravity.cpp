/*
 * Lowers the platform by one step when the hero lands.
 */
#include "objects/ElevatorGravity.h"

#include "objects/TrapRules.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(ElevatorGravity);

void ElevatorGravity::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, speed);
    GUNLINE_FIELD(f, fx_sink);
}

void ElevatorGravity::OnCollisionEnter(const Collision& c) {
    if (!c.object || !TrapRules::IsHero(*c.object)) return;
    // The step is taken on contact only, not while the hero stands there: speed 24 in a frame of
    // 1/60 s gives 0.4 units.
    transform().translate({0, -speed * gameClock().deltaTime(), 0});
    SoundController::PlayEfx(fx_sink);
}

}  // namespace gunline
