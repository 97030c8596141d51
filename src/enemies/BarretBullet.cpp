#include "enemies/BarretBullet.h"

#include "enemies/ShotEmitter.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BarretBullet);

void BarretBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, trishot);
}

void BarretBullet::Start() {
    if (SceneObject* fan = shotemitter::fireFromHero(trishot)) engine().destroy(*fan, kTrishotLife);
    // Its one shot is handed on: the emitter goes with the fan it made.
    engine().destroy(object(), kTrishotLife);
}

}  // namespace gunline
