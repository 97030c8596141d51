#pragma once
// TouchControls: the on-screen controls (joystick, arrows, fire, jump, auto-fire and the two
// weapon buttons) step aside for a player on the keyboard or a pad. After `hideAfter` seconds
// of keys or pad buttons with no touch they fade out; a touch or a click brings them back at
// once. They keep working while faded (a touch on one both shows them and presses it). The
// HUD's coins, stage, lives and pause button are not part of them.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class CanvasGroup;

class TouchControls : public Behaviour {
    GUNLINE_COMPONENT(TouchControls)
  public:
    float hideAfter = 3;    ///< s of keyboard or pad play before the controls fade out
    float fadeTime = 0.3f;  ///< s of the fade either way

    std::vector<Ref<SceneObject>> moreControls;  ///< controls outside this object

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    /// 1 shown … 0 hidden, as drawn now.
    float shown() const { return alpha_; }

  private:
    void apply();
    std::vector<Ref<CanvasGroup>> groups_;
    float alpha_ = 1;
    double keysSince_ = -1;  ///< real time of the first key or pad press since the last touch
};

}  // namespace gunline
