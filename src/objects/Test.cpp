/*
 * A routine starts the scale tweens while Update watches the scale, and isBlink carries the next
 * direction from one to the other.
 */
#include "objects/Test.h"

#include "platform/anim/Tweens.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Test);

void Test::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, isBlink);
}

void Test::Start() {
    StartBlinking();
}

void Test::Update() {
    Vec3 s = transform().localScale();
    // Between the two end sizes the flag keeps its value, so a shrink under way is not reversed.
    if (s == Vec3{kFullScale, kFullScale, kFullScale}) isBlink = true;
    if (s == Vec3{0, 0, 0}) isBlink = false;
}

void Test::StartBlinking() {
    // Stopping first keeps a second call from leaving two routines running.
    StopBlink();
    blink_ = startRoutine(Blink());
}

void Test::StopBlink() {
    if (blink_) stopRoutine(blink_);
    blink_ = 0;
}

Routine Test::Blink() {
    for (;;) {
        float to = isBlink ? 0 : kFullScale;
        tween::scale(transform(), {to, to, to}, kPulseTime).setEase(Ease::Linear);
        co_await wait(kPeriod);
    }
}

}  // namespace gunline
