/*
 * Fades a set of on-screen controls according to which input the player used last. Start gathers
 * one CanvasGroup per controlled object, Update works out a single shared opacity from this
 * frame's touches and keys, and apply copies it to the groups. A touch both cancels the wait and
 * restores full opacity in the same frame.
 */
#include "play/TouchControls.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/FieldJson.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(TouchControls);

void TouchControls::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, hideAfter);
    GUNLINE_FIELD(f, fadeTime);
    GUNLINE_FIELD(f, moreControls);
}

void TouchControls::Start() {
    auto groupOn = [this](SceneObject& o) {
        CanvasGroup* g = o.getComponent<CanvasGroup>();
        // An object without a group gets one, so the fade has an alpha to drive on it.
        if (!g) g = &o.addComponent<CanvasGroup>();
        groups_.emplace_back(g);
    };
    groupOn(object());
    for (const Ref<SceneObject>& o : moreControls)
        if (o) groupOn(*o);
    apply();
}

void TouchControls::Update() {
    Input& in = Input::get();
    // Real time here and the unscaled step below keep the wait and the fade independent of the
    // game's time scale.
    const double now = gameClock().realtime();
    bool touched = false;
    for (const Touch& t : in.touches()) touched |= t.phase == TouchPhase::Began;
    bool keyed = false;
    // Keys and pad buttons (a pad's buttons are keys too) come as key changes.
    for (const InputEvent& e : in.frameChanges()) keyed |= e.kind == InputEvent::Kind::Key;
    // A touch wins over a key in the same frame. Only the first key after a touch sets the time,
    // so further keys don't restart the wait; -1 means no key since the last touch.
    if (touched)
        keysSince_ = -1;
    else if (keyed && keysSince_ < 0)
        keysSince_ = now;
    // With hideAfter 3 and a first key at 10 s, the target stays 1 until 13 s and is 0 from then
    // on.
    float target = keysSince_ >= 0 && now - keysSince_ >= hideAfter ? 0.0f : 1.0f;
    if (touched) {
        alpha_ = 1;  // at once: the player is reaching for them
    } else if (alpha_ != target) {
        // A 0.03 s frame with fadeTime 0.3 moves alpha by about 0.1; a fadeTime of zero or less
        // makes the whole change in one frame.
        float step =
            fadeTime > 0 ? static_cast<float>(gameClock().unscaledDeltaTime()) / fadeTime : 1;
        // The min and max stop the step exactly on the target, so alpha can't overshoot or swing
        // around it.
        alpha_ =
            target > alpha_ ? std::min(target, alpha_ + step) : std::max(target, alpha_ - step);
    }
    apply();
}

void TouchControls::apply() {
    for (const Ref<CanvasGroup>& g : groups_)
        if (g) g->alpha = alpha_;
}

}  // namespace gunline
