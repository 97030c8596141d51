/*
 * Start does all the work in one pass: it writes the shared bullet speed, then makes, mirrors and
 * aims each shot in turn and schedules its removal. FanAngle is pure arithmetic and supplies only
 * the direction.
 */
#include "enemies/TrishotBullet.h"

#include <cmath>

#include "data/DataGameGlobal.h"
#include "enemies/ShotEmitter.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "player/BulletController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(TrishotBullet);

void TrishotBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, NumBullet);
    GUNLINE_FIELD(f, Angle);
    GUNLINE_FIELD(f, TimeDestroy);
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, bullet);
}

float TrishotBullet::FanAngle(int i, int count, float spread) {
    if (count <= 0 || i <= 0) return 0;
    // With count 3 and spread 30 the step is 10, giving 0, -10 and +10. The integer division pairs
    // shots 1 and 2 at one step, 3 and 4 at two.
    float step = spread / static_cast<float>(count);
    float side = i % 2 == 1 ? -1.0f : 1.0f;
    return side * step * static_cast<float>((i + 1) / 2);
}

void TrishotBullet::Start() {
    DataGameGlobal::SpeedBullet = Speed;
    for (int i = 0; i < NumBullet; ++i) {
        SceneObject* shot = shotemitter::fireFromHero(bullet);
        // A failed shot ends the fan, but the emitter's own removal below is still scheduled.
        if (!shot) break;
        // The art is mirrored on the shot itself, never on the shared template.
        shotemitter::faceShot(*shot);
        float theta = FanAngle(i, NumBullet, Angle) * kDegToRad;
        if (auto* b = shot->getComponent<BulletController>()) {
            // Toward the shooter's facing, as the mirrored art shows.
            b->Speed = shotemitter::facingSign() * kShotSpeed * std::cos(theta);
            // Angle takes the vertical component, not degrees: shot 1 at -10 degrees gets about
            // -0.52 here and 2.95 along x.
            b->Angle = kShotSpeed * std::sin(theta);
        }
        engine().destroy(*shot, TimeDestroy);
    }
    engine().destroy(object(), TimeDestroy);
}

}  // namespace gunline
