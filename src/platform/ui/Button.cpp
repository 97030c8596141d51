/*
 * Turns pointer presses and scripted clicks into handler calls, a held input control and a pressed
 * look. pointerUp, and cancelPress if a press was under way, end in release, which lets the
 * control go; pointerUp alone can go on to click. Handlers added in code run before the events
 * held in fields.
 */
#include "platform/ui/Button.h"

#include "platform/core/FieldJson.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Button);

void Button::describe(FieldVisitor& f) {
    describeSelectable(f);
    GUNLINE_FIELD(f, control);
    GUNLINE_FIELD(f, pressedSprite);
    GUNLINE_FIELD(f, pressedScale);
    f.field("onClick", onClickEvents);
    f.field("onPointerDown", onPointerDownEvents);
    f.field("onPointerUp", onPointerUpEvents);
}

void Button::Awake() {
    if (control.empty() || Input::controlIndex(control) >= 0) return;
    Log::error(objectPath(object()), ": Button: \"", control, "\" is no control");
    control.clear();
}

// Iterates over a copy, because a handler may add or remove handlers and so invalidate iterators
// into the member list.
void Button::call(std::vector<Handler>& hs) {
    std::vector<Handler> copy = hs;
    for (auto& h : copy) h();
}

bool Button::click() {
    if (!interactable || !isRunning()) return false;
    trace("ui_click").add("path", objectPath(object()));
    call(onClick_);
    fire(onClickEvents);
    return true;
}

void Button::pointerDown(Vec2 p) {
    Selectable::pointerDown(p);
    if (!control.empty()) Input::get().setControl(control, true);
    call(onDown_);
    fire(onPointerDownEvents);
}

void Button::release() {
    if (!control.empty()) Input::get().setControl(control, false);
    call(onUp_);
    fire(onPointerUpEvents);
}

// Release comes first, so the control is let go and the up handlers have run before any click
// handler.
void Button::pointerUp(Vec2 p, bool inside) {
    Selectable::pointerUp(p, inside);
    release();
    // A pointer click is kept for --record; a scripted one is there already.
    if (inside && click() && !UiSystem::inScriptedClick())
        Input::get().noteClick(objectPath(object()));
}

// pressed_ is read before the base call, which may change it.
void Button::cancelPress() {
    bool was = pressed_;
    Selectable::cancelPress();
    if (was) release();
}

void Button::applyLook() {
    Selectable::applyLook();
    if (pressedScale != 1 && pressed_ != scaled_) {
        // The button sinks while held and comes back as it was (tweens on it stay in charge).
        Vec3 s = transform().localScale();
        // Scaled relative to the current size: with 0.95, a scale of 2 becomes 1.9, then 2 again
        // on release. scaled_ stops repeated calls from compounding it.
        float k = pressed_ ? pressedScale : 1 / pressedScale;
        transform().setLocalScale({s.x * k, s.y * k, s.z});
        scaled_ = pressed_;
    }
    // swapped_ lets idleSprite_ be taken once per press; a second taking would store the pressed
    // sprite as the idle one.
    if (pressedSprite.empty()) return;
    auto* image = object().getComponent<Image>();
    if (!image) return;
    if (pressed_ && !swapped_) {
        idleSprite_ = image->spriteName.name;
        image->setSprite(pressedSprite.name);
        swapped_ = true;
    } else if (!pressed_ && swapped_) {
        // Game code may have changed the picture while it was held; keep what it chose.
        if (image->spriteName.name == pressedSprite.name) image->setSprite(idleSprite_);
        swapped_ = false;
    }
}

}  // namespace gunline
