/*
 * Starts one tween at Start; the target is a local position, so the slide adds to the parent's own
 * motion.
 */
#include "enemies/UnmoveBullet.h"

#include "platform/anim/Tweens.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(UnmoveBullet);

void UnmoveBullet::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, slideTo);
    GUNLINE_FIELD(f, slideTime);
}

void UnmoveBullet::Start() {
    tween::localMoveX(transform(), slideTo, slideTime);
}

}  // namespace gunline
