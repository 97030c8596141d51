#pragma once
// Joystick: the on-screen stick. A press on its base grabs the stick; dragging moves the handle
// up to `handleRange` of the base's radius and gives an input of length ≤ 1. While no finger
// holds it, its axes are those of the keys, the pad and scripts (Input::axis), so one read of
// horizontal() serves every way of playing. release() lets go of the stick at once.

#include <string_view>

#include "platform/ui/Selectable.h"

namespace gunline {

class Joystick : public Selectable {
    GUNLINE_COMPONENT(Joystick)
  public:
    Ref<RectTransform> handle;
    float handleRange = 1;  ///< of the base's radius
    float deadZone = 0;     ///< inputs shorter than this read as 0

    Joystick() { pressedColor = Color::white(); }
    void describe(FieldVisitor& f) override;

    /// −1…1 (right positive).
    float horizontal() const;
    float vertical() const;
    /// "Horizontal" or "Vertical".
    float getAxis(std::string_view name) const;
    /// Lets go: the handle returns to the centre and the input is 0 until the next press.
    void release();
    bool held() const { return pressed_; }

    void pointerDown(Vec2 p) override;
    void pointerDrag(Vec2 p) override;
    void pointerUp(Vec2 p, bool inside) override;
    void cancelPress() override;

  private:
    void moveTo(Vec2 p);
    void placeHandle();
    Vec2 input_{};
};

}  // namespace gunline
