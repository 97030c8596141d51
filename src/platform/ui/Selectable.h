#pragma once
// Selectable: the base of the controls a pointer works (Button, Slider, Dropdown, Joystick).
// The UI system finds the touch target under a pointer and hands the press to the nearest
// control at or above it: down, drags while held, then up (inside or not). A control that is
// not interactable takes no presses and shows its disabled look.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace gunline {

class Graphic;
class RectTransform;

/// A message a control sends when it fires, as set in data: `message` to the behaviours of
/// `target` (or of the control's own object when none is set).
struct UiEvent : Record {
    Ref<SceneObject> target;
    std::string message;
    std::string argument;  ///< empty: no argument; a number is passed as a float
    void describe(FieldVisitor& f) override {
        GUNLINE_FIELD(f, target);
        GUNLINE_FIELD(f, message);
        GUNLINE_FIELD(f, argument);
    }
};

/// Sends each event's message (argument parsed); events without a target go to `self`.
void fireUiEvents(SceneObject& self, const std::vector<UiEvent>& events);

class Selectable : public Behaviour {
  public:
    bool interactable = true;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void describeSelectable(FieldVisitor& f);
    void OnDisable() override;
    void LateUpdate() override { applyLook(); }

    bool isPressed() const { return pressed_; }
    void setInteractable(bool on);
    RectTransform* rectTransform() const;
    /// The graphic the looks apply to: the first Graphic on this object.
    Graphic* targetGraphic() const;

    // --- pointer calls from the UI system (canvas pixels) --------------------------------
    virtual void pointerDown(Vec2 p);
    virtual void pointerDrag(Vec2 /*p*/) {}
    virtual void pointerUp(Vec2 p, bool inside);
    /// Ends a press without a click (the control went away or was switched off).
    virtual void cancelPress();

  protected:
    virtual void applyLook();
    /// Sends each event's message (argument parsed) and returns.
    void fire(std::vector<UiEvent>& events);
    bool pressed_ = false;
};

}  // namespace gunline
