/*
 * Moves and turns an object straight from player input in each physics step.
 */
#include "player/characterControl.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "play/Controls.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(characterControl);

void characterControl::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, speed);
    GUNLINE_FIELD(f, hop);
}

void characterControl::FixedUpdate() {
    Input& in = Input::get();
    float h = in.axis();
    // Holding jump gives a steady upward push of 1, never a downward one; at speed 5 and a step of
    // 0.02 s that is 0.1 units per step.
    float v = (in.control(Control::Jump) ? 1.0f : 0.0f);
    float dt = gameClock().fixedDeltaTime();
    transform().translate(Vec3{h, v, 0} * speed * dt);
    Vec3 e = transform().localEulerAngles();
    // With no sideways input the object turns back to 0 degrees.
    e.y = h < 0 ? 180.0f : 0.0f;
    transform().setLocalEulerAngles(e);
    if (in.controlUp(Control::Jump))
        if (auto* body = object().getComponent<RigidBody>())
            body->addForce({0, hop}, ForceMode::Impulse);
}

}  // namespace gunline
