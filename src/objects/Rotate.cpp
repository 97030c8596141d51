/*
 * Takes its starting angles from the transform, then advances y and writes all three back each
 * frame.
 */
#include "objects/Rotate.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Rotate);

void Rotate::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, angle);
}

void Rotate::Start() {
    angle = transform().eulerAngles();
}

void Rotate::Update() {
    // The remainder keeps y small: 359 plus 2 becomes 1.
    angle.y = std::fmod(angle.y + kSpeed * gameClock().deltaTime(), 360.0f);
    transform().setEulerAngles(angle);
}

}  // namespace gunline
