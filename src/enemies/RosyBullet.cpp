/*
 * Slides one shot and replaces it with a ring of fragments. Start publishes this emitter as
 * Instance and fires; the tween's callback calls CreateBulletForEnemy where the shot stopped, then
 * schedules the removal of emitter and shot. Fragments get their direction through Grenade2 and
 * share one speed, written to DataGameGlobal.
 */
#include "enemies/RosyBullet.h"

#include <cmath>

#include "data/DataGameGlobal.h"
#include "enemies/ShotEmitter.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "player/Grenade2.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(RosyBullet);

namespace {
constexpr float kShotLinger = 0.1f;  // s the shot stays after its burst
}

void RosyBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, NumBullet);
    GUNLINE_FIELD(f, Distance);
    GUNLINE_FIELD(f, SpeedTrishotBullet);
    GUNLINE_FIELD(f, TimeDestroy);
    GUNLINE_FIELD(f, Duration);
    GUNLINE_FIELD(f, FragmentSpeed);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, avatarBullet);
}

void RosyBullet::Start() {
    Instance = this;
    SceneObject* shot = shotemitter::fireFromHero(bullet);
    if (!shot) return;
    if (shotemitter::redirected()) Distance = -Distance;
    Ref<SceneObject> shotRef(shot);
    tween::moveX(shot->transform(), Distance, Duration)
        .setRelative()
        .setEase(Ease::Linear)
        .onComplete([this, shotRef] {
            if (!shotRef) return;
            CreateBulletForEnemy(NumBullet, shotRef->transform().position());
            engine().destroy(object(), TimeDestroy);
            engine().destroy(*shotRef, kShotLinger);
        });
    IsCreateBullet = false;
}

void RosyBullet::OnDestroy() {
    // A later emitter may have taken over Instance, so only the current holder clears it;
    // otherwise the raw pointer would outlive its object.
    if (Instance == this) Instance = nullptr;
}

int RosyBullet::FragmentAngle(int i, int n) {
    // Integer division drops the remainder: 6 fragments stand 60° apart, while 7 stand 51° apart
    // and leave 54° between last and first. A count of zero gives 0 instead of dividing by zero.
    return n > 0 ? i * (360 / n) : 0;
}

void RosyBullet::CreateBulletForEnemy(int numBullet, Vec3 pos) {
    // This speed is global, so the burst changes it for every reader of SpeedBullet.
    DataGameGlobal::SpeedBullet = SpeedTrishotBullet;
    const Template* fragment = Templates::get(avatarBullet);
    if (!fragment) return;
    for (int i = 0; i < numBullet; ++i) {
        SceneObject& copy = fragment->instantiate(pos);
        float a = static_cast<float>(FragmentAngle(i, numBullet)) * kDegToRad;
        if (Grenade2* g = copy.getComponent<Grenade2>()) {
            // Sine goes to Speed and cosine to Angle, as the angle is measured from straight up:
            // fragment 1 of 6, at 60°, gets about 1.3 and 0.75.
            g->Speed = FragmentSpeed * std::sin(a);
            g->Angle = FragmentSpeed * std::cos(a);
        }
        engine().destroy(copy, TimeDestroy);
    }
}

}  // namespace gunline
