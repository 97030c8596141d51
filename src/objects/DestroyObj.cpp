/*
 * Takes each frame's game time off timer and destroys the object at 0 or below, so a timer of 0
 * ends it on its first update.
 */
#include "objects/DestroyObj.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(DestroyObj);

void DestroyObj::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, timer);
}

void DestroyObj::Update() {
    timer -= gameClock().deltaTime();
    if (timer <= 0) engine().destroy(object());
}

}  // namespace gunline
