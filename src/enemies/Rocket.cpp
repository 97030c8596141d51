/*
 * Fires one shot, slides it with a tween and sets off a blast past its end. Start launches the
 * shot and leaves the rest to the tween's completion callback, which records the blast point and
 * starts the Blast routine. The emitter has to outlive both, so its own removal is scheduled only
 * at the end of Blast.
 */
#include "enemies/Rocket.h"

#include "enemies/ShotEmitter.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Rocket);

void Rocket::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Distance);
    GUNLINE_FIELD(f, Duration);
    GUNLINE_FIELD(f, TimeDestroy);
    GUNLINE_FIELD(f, bonusX);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, avatarBullet);
    GUNLINE_FIELD(f, posBullet);
}

void Rocket::Start() {
    SceneObject* shot = shotemitter::fireFromHero(bullet);
    if (!shot) {
        engine().destroy(object(), TimeDestroy);
        return;
    }
    // Both offsets change sign together: facing −x from x = 10, the shot stops at 4 and the blast
    // goes off at 3.5.
    if (shotemitter::redirected()) {
        Distance = -Distance;
        bonusX = -bonusX;
    }
    shotemitter::faceShot(*shot);
    Ref<SceneObject> shotRef(shot);
    tween::moveX(shot->transform(), Distance, Duration)
        .setRelative()
        .setEase(Ease::Linear)
        .onComplete([this, shotRef] {
            // The shot may be destroyed during its slide; the Ref detects that, and no blast
            // follows.
            if (!shotRef) return;
            posBullet = shotRef->transform().position() + Vec3{bonusX, 0, 0};
            startRoutine(Blast());
            engine().destroy(*shotRef, kShotLinger);
        });
    IsCreateBullet = false;
}

Routine Rocket::Blast() {
    co_await wait(kBlastDelay);
    if (const Template* blast = Templates::get(avatarBullet))
        engine().destroy(blast->instantiate(posBullet), kBlastLife);
    engine().destroy(object(), TimeDestroy);
    IsCreateBullet = false;
}

}  // namespace gunline
