#include "objects/Trap02.h"

#include "objects/TrapRules.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Trap02);

void Trap02::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, trap);
    GUNLINE_FIELD(f, fx_lunge);
}

void Trap02::OnTriggerEnter(Collider& other) {
    if (lunging_ || !trap || !TrapRules::IsHero(other.object())) return;
    lunging_ = true;
    // The aim is a world position: the level's root is shifted, so a local one would miss.
    Vec3 target = other.object().transform().position();
    target.z = trap->position().z;
    SoundController::PlayEfx(fx_lunge);
    tween::move(*trap, target, kLungeTime).setEase(Ease::Linear).onComplete([this] {
        engine().destroy(object());
    });
}

}  // namespace gunline
