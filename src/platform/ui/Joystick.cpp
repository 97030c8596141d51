/*
 * Turns a pointer's place over the base into an input vector of length at most 1 and moves the
 * handle to match. Presses and held drags go through moveTo(); lifting, cancelling and release()
 * all end with zero input and a centred handle. While not held, horizontal() reads the shared
 * input axis instead.
 */
#include "platform/ui/Joystick.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Joystick);

void Joystick::describe(FieldVisitor& f) {
    describeSelectable(f);
    GUNLINE_FIELD(f, handle);
    GUNLINE_FIELD(f, handleRange);  // of the base's radius
    GUNLINE_FIELD(f, deadZone);
}

float Joystick::horizontal() const {
    if (!pressed_) return std::clamp(Input::get().axis(), -1.0f, 1.0f);
    // The dead zone tests the whole vector, not one axis: at 0.2, an input of (0.15, 0.15) has
    // length 0.21 and still reads 0.15.
    return input_.length() < deadZone ? 0 : input_.x;
}

float Joystick::vertical() const {
    if (!pressed_) return 0;
    return input_.length() < deadZone ? 0 : input_.y;
}

float Joystick::getAxis(std::string_view name) const {
    if (name == "Horizontal") return horizontal();
    if (name == "Vertical") return vertical();
    return 0;
}

void Joystick::moveTo(Vec2 p) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // At least 1, so a base without size causes no division by zero.
    Vec2 radius{std::max(r.w * 0.5f, 1.0f), std::max(r.h * 0.5f, 1.0f)};
    Vec2 d = rt->toLocal(p) - centre;
    Vec2 in{d.x / radius.x, d.y / radius.y};
    input_ = in.length() > 1 ? in.normalized() : in;
    placeHandle();
}

void Joystick::placeHandle() {
    RectTransform* rt = rectTransform();
    RectTransform* h = handle.get();
    if (!rt || !h) return;
    Rect r = rt->rect();
    h->setAnchoredPosition(
        {input_.x * r.w * 0.5f * handleRange, input_.y * r.h * 0.5f * handleRange});
}

void Joystick::pointerDown(Vec2 p) {
    Selectable::pointerDown(p);
    moveTo(p);
}

void Joystick::pointerDrag(Vec2 p) {
    // After release() from code, the finger's further drags do nothing until a new press.
    if (pressed_) moveTo(p);
}

void Joystick::pointerUp(Vec2 p, bool inside) {
    Selectable::pointerUp(p, inside);
    release();
}

void Joystick::cancelPress() {
    Selectable::cancelPress();
    release();
}

void Joystick::release() {
    pressed_ = false;
    input_ = {};
    placeHandle();
    applyLook();
}

}  // namespace gunline
