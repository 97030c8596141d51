/*
 * Keeps tweens and callbacks sorted by start time and plays them by moving a local time across
 * that list. The building methods all place items through add(), while intervals only shift times.
 * During play applyCycle() turns the loop number and time into a target on the timeline, and
 * sweep() carries every item crossed on the way there. The local time shown last is kept between
 * calls, so each sweep starts where the one before ended.
 */
#include "platform/anim/Sequence.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace gunline {

void Sequence::add(double at, std::shared_ptr<Tween> tween, std::function<void()> callback) {
    if (tween) {
        assert(!tween->owner_ && !tween->started_ &&
               "a tween goes into one sequence, before it plays");
        if (tween->loops_ < 0) tween->loops_ = 1;  // an endless tween would hide the rest
        tween->owner_ = this;
    }
    Item item{at < 0 ? 0 : at, std::move(tween), std::move(callback)};
    // Inserting after items with an equal start keeps them in the order they were added, which is
    // also the order they play in.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double t, const Item& i) { return t < i.at; });
    items_.insert(pos, std::move(item));
    duration_ = 0;
    for (const Item& i : items_) duration_ = std::max(duration_, i.end());
}

Sequence& Sequence::append(Tween& t) {
    // Remembered before add() raises duration_, so that join() starts beside this tween and not
    // after it. Callbacks and insert() leave lastStart_ alone.
    lastStart_ = duration_;
    add(duration_, t.shared_from_this(), {});
    return *this;
}

Sequence& Sequence::join(Tween& t) {
    add(lastStart_, t.shared_from_this(), {});
    return *this;
}

Sequence& Sequence::insert(float time, Tween& t) {
    add(time, t.shared_from_this(), {});
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    // No item stands for the interval; it lives only in the raised duration_, where the next
    // append() or appendCallback() starts.
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    double s = std::max(0.0f, seconds);
    // All starts move by the same amount, so the list stays sorted.
    for (Item& i : items_) i.at += s;
    lastStart_ += s;
    duration_ += s;
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    add(duration_, nullptr, std::move(fn));
    return *this;
}

Sequence& Sequence::insertCallback(float time, std::function<void()> fn) {
    add(time, nullptr, std::move(fn));
    return *this;
}

void Sequence::sweep(double from, double to, bool callbacks) {
    // Callbacks may add items or kill this sequence: walk by index and stop when killed.
    if (to >= from) {
        for (size_t n = 0; n < items_.size() && isActive(); ++n) {
            Item& i = items_[n];
            if (!i.tween) {
                // The start of the range is left out and its end included, so a callback on the
                // border of two sweeps fires once. Backward sweeps include the lower end instead.
                if (callbacks && from < i.at && i.at <= to && i.callback) {
                    // The copy stays valid if the callback adds items and the list moves in
                    // memory.
                    auto fn = i.callback;
                    fn();
                }
                continue;
            }
            if (to < i.at || i.end() < from || !i.tween->linkAlive()) continue;
            double local = to - i.at - i.tween->delay_;
            if (local < 0) continue;
            std::shared_ptr<Tween> keep = i.tween;
            // Clamping to the tween's end makes a long step land on the final value: a 0.5 s tween
            // at 1, swept from 0.9 to 2, has local time 1 and goes to 0.5.
            keep->goTo(std::min(local, keep->duration_ * keep->loops_), true);
        }
    } else {
        for (size_t n = items_.size(); n-- > 0 && isActive();) {
            Item& i = items_[n];
            if (!i.tween) {
                if (callbacks && to <= i.at && i.at < from && i.callback) {
                    auto fn = i.callback;
                    fn();
                }
                continue;
            }
            // A tween that never started has changed nothing, so there is nothing to wind back.
            if (i.end() < to || from < i.at || !i.tween->started_ || !i.tween->linkAlive())
                continue;
            double local = std::max(0.0, to - i.at - i.tween->delay_);
            std::shared_ptr<Tween> keep = i.tween;
            keep->goTo(std::min(local, keep->duration_ * keep->loops_), false);
        }
    }
}

void Sequence::applyCycle(double t, int loop) {
    const bool backward = loopType() == LoopType::Yoyo && (loop & 1);
    // With duration 2, odd Yoyo cycles map t = 0.5 to 1.5 and so run the timeline from its end.
    const double target = backward ? duration_ - t : t;
    if (loop != cycle_) {
        // A new cycle that starts over: put every tween back to its start, last ones first, so
        // that the earliest tween of a value has the final word.
        if (cycle_ >= 0 && loopType() != LoopType::Yoyo) {
            sweep(local_, 0, false);
            // Before the start again, so that callbacks at time 0 fire in the new cycle too.
            local_ = -1;
        }
        cycle_ = loop;
    }
    sweep(local_, target, true);
    local_ = target;
}

}  // namespace gunline
