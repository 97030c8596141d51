/*
 * Tracks whether a control is pressed and tints its graphic to match, and sends the messages set
 * in data when a control fires. State changes made through the methods refresh the look at once;
 * the per-frame refresh picks up fields written directly.
 */
#include "platform/ui/Selectable.h"

#include <cstdlib>

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gunline {

void Selectable::describeSelectable(FieldVisitor& f) {
    GUNLINE_FIELD(f, interactable);
    GUNLINE_FIELD(f, normalColor);
    GUNLINE_FIELD(f, pressedColor);
    GUNLINE_FIELD(f, disabledColor);
}

void Selectable::OnDisable() {
    // Virtual, so a derived control also drops its own drag state.
    if (pressed_) cancelPress();
    applyLook();
}

void Selectable::setInteractable(bool on) {
    interactable = on;
    if (!on && pressed_) cancelPress();
    applyLook();
}

RectTransform* Selectable::rectTransform() const {
    return object().getComponent<RectTransform>();
}
Graphic* Selectable::targetGraphic() const {
    return object().getComponent<Graphic>();
}

void Selectable::pointerDown(Vec2) {
    pressed_ = true;
    applyLook();
}

void Selectable::pointerUp(Vec2, bool) {
    pressed_ = false;
    applyLook();
}

void Selectable::cancelPress() {
    pressed_ = false;
    applyLook();
}

void Selectable::applyLook() {
    if (Graphic* g = targetGraphic())
        g->tint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::fire(std::vector<UiEvent>& events) {
    fireUiEvents(object(), events);
}

void fireUiEvents(SceneObject& self, const std::vector<UiEvent>& events) {
    // A handler may change the list (or destroy this object's targets): work on a copy.
    std::vector<UiEvent> copy = events;
    for (UiEvent& e : copy) {
        SceneObject* to = e.target ? e.target.get() : &self;
        if (!to || e.message.empty()) continue;
        // Handled apart because strtof would stop at the end of an empty text and the test below
        // would send 0.
        if (e.argument.empty()) {
            to->sendMessage(e.message);
            continue;
        }
        char* end = nullptr;
        float number = std::strtof(e.argument.c_str(), &end);
        // A number only if the whole text was read: "2.5" goes as a float, "2x" as text.
        if (end && *end == '\0')
            to->sendMessage(e.message, number);
        else
            to->sendMessage(e.message, e.argument);
    }
}

}  // namespace gunline
