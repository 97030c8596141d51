/*
 * Keeps the clock of one tween: turns elapsed seconds into a cycle number and a time within that
 * cycle, then hands both to applyCycle(). step() uses up the delay and passes the new position to
 * goTo(), which calls startup() the first time, fires the callbacks and records completion.
 * restart() and a completing kill() use goTo() as well. Once killed_ is set, nothing here clears
 * it.
 */
#include "platform/anim/Tween.h"

#include <cmath>

#include "platform/core/SceneObject.h"

namespace gunline {

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    // Once started, a new delay no longer holds the tween back; it counts for the next restart()
    // and for fullDuration().
    if (!started_) delayLeft_ = delay_;
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::setRealtime(bool realtime) {
    realtime_ = realtime;
    return *this;
}

Tween& Tween::setTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::linkTo(SceneObject& object) {
    link_ = object.shared_from_this();
    linked_ = true;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

double Tween::fullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

bool Tween::linkAlive() const {
    // An expired link_ alone can't tell "never linked" from "object gone", hence the separate
    // flag.
    return !linked_ || !link_.expired();
}

float Tween::easedFraction(double t, int loop) const {
    float f = duration_ > 0 ? static_cast<float>(t / duration_) : 1.0f;
    // Flipped before easing, so a backward cycle retraces the same curve: 0.5 s into cycle 1 of a
    // 2 s tween gives 0.25, flipped to 0.75.
    if (loopType_ == LoopType::Yoyo && (loop & 1)) f = 1 - f;
    return evaluate(ease_, f);
}

void Tween::restart() {
    if (killed_) return;
    position_ = 0;
    delayLeft_ = delay_;
    completeFired_ = false;
    playing_ = true;
    if (started_) goTo(0, false);
    // Cleared after goTo(), which for a zero duration has just counted all the cycles as reached.
    completed_ = 0;
}

void Tween::kill(bool complete) {
    if (killed_) return;
    // Endless tweens have no end to jump to, so they just stop. killed_ is set after goTo(), which
    // returns early on a killed tween.
    if (complete && loops_ >= 0 && linkAlive()) {
        position_ = duration_ * loops_;
        goTo(position_, true);
    }
    killed_ = true;
}

bool Tween::step(float dt) {
    if (killed_) return false;
    if (!linkAlive()) {
        killed_ = true;
        return false;
    }
    if (!playing_) return true;
    double d = dt;
    if (delayLeft_ > 0) {
        delayLeft_ -= d;
        if (delayLeft_ > 0) return true;
        // The overshoot plays at once: 0.3 s of delay left and a 0.5 s step give 0.2 s of play.
        d = -delayLeft_;
        delayLeft_ = 0;
    }
    position_ += d;
    goTo(position_, true);
    // A restart() from onComplete clears completeFired_, so the tween lives on.
    if (completeFired_) killed_ = true;
    return !killed_;
}

void Tween::goTo(double pos, bool forward) {
    if (!started_) {
        started_ = true;
        startup();
    }
    const bool endless = loops_ < 0;
    int reached;  // cycle ends at or before pos
    int loop;
    double t;
    if (duration_ <= 0) {
        reached = endless ? 1 : loops_;
        loop = reached - 1;
        t = 0;
    } else {
        // With 2 s cycles and 3 loops, 5 s gives cycle 2 at 1 s; 6 s stays in cycle 2 at its full
        // 2 s instead of opening a fourth.
        double n = std::floor(pos / duration_);
        if (!endless && n >= loops_) {
            reached = loops_;
            loop = loops_ - 1;
            t = duration_;
        } else {
            reached = static_cast<int>(n);
            loop = reached;
            t = pos - n * duration_;
        }
    }
    if (forward) {
        // A long frame can pass several cycles: each is shown at its end and counted before its
        // callback, which may kill the tween.
        for (int k = completed_; k < reached; ++k) {
            applyCycle(duration_, k);
            completed_ = k + 1;
            if (onStepComplete_) onStepComplete_();
            if (killed_) return;
        }
    } else {
        completed_ = reached;
    }
    const bool finished = !endless && reached >= loops_;
    // A forward finish was already shown by the loop above.
    if (!finished || !forward) applyCycle(t, loop);
    if (onUpdate_) onUpdate_();
    if (finished && forward && !completeFired_) {
        completeFired_ = true;
        if (onComplete_) onComplete_();
    } else if (!finished) {
        completeFired_ = false;
    }
}

}  // namespace gunline
