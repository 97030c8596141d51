/*
 * Fires one shot from the hero and carries it along a fixed arc with a tween. Start does all the
 * work: it creates the shot, takes the arc points from the shot's position and leaves the cleanup
 * to the tween's completion callback.
 */
#include "enemies/CandyBullet.h"

#include <cmath>

#include "enemies/ShotEmitter.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CandyBullet);

void CandyBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, bullet);
}

std::array<Vec3, 2> CandyBullet::ArcPoints(Vec3 start) {
    // Scales the diagonal to length 1, so the distances are true units. From the origin the top is
    // about (2.12, 3, 2.12) and the end about (5.30, 0, 5.30).
    const float unit = 1 / std::sqrt(2.0f);
    const Vec3 along{unit, 0, unit};
    return {start + along * kApexAlong + Vec3{0, kApexHeight, 0}, start + along * kEndAlong};
}

void CandyBullet::Start() {
    SceneObject* shot = shotemitter::fireFromHero(bullet);
    // No shot means no tween and no callback, so the emitter must remove itself here.
    if (!shot) {
        engine().destroy(object());
        return;
    }
    std::array<Vec3, 2> points = ArcPoints(shot->transform().position());
    // The callback runs 0.7 s later, when either object may already be gone, so it holds checked
    // references instead of raw pointers.
    Ref<SceneObject> shotRef(shot);
    Ref<SceneObject> self(&object());
    tween::path(shot->transform(), points, kFlightTime, PathType::CatmullRom)
        .onComplete([shotRef, self] {
            if (shotRef) engine().destroy(*shotRef);
            // One shot and done: the emitter has nothing left to do.
            if (self) engine().destroy(*self);
        });
}

}  // namespace gunline
