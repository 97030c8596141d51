#pragma once
// Sequence: a timeline of tweens and callbacks played as one tween. Tweens put in a sequence
// leave the TweenSystem's list and are played by the sequence only; their own delays and
// (finite) loops count in their place on the timeline. A sequence loops, waits, pauses and
// completes like any tween; its ease is not applied (its tweens keep their own).
//
//     Sequence& s = tween::sequence();
//     s.append(tween::localMoveX(t, 2, 1));          // 0 … 1 s
//     s.join(tween::rotate(t, {0, 0, 90}, 1));        // 0 … 1 s, beside the move
//     s.appendInterval(0.5f);                         // 1 … 1.5 s
//     s.appendCallback([] { ... });                   // at 1.5 s
//     s.insert(0.25f, tween::scale(t, {2, 2, 1}, 0.5f));

#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Tween.h"

namespace gunline {

class Sequence final : public Tween {
  public:
    Sequence() : Tween(0) {}

    /// Adds `t` after everything so far.
    Sequence& append(Tween& t);
    /// Adds `t` at the start time of the last appended or joined item.
    Sequence& join(Tween& t);
    /// Adds `t` at `time` seconds into the sequence.
    Sequence& insert(float time, Tween& t);
    Sequence& appendInterval(float seconds);
    /// Moves everything so far `seconds` later.
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float time, std::function<void()> fn);

    size_t size() const { return items_.size(); }

  protected:
    void applyCycle(double t, int loop) override;

  private:
    struct Item {
        double at = 0;
        std::shared_ptr<Tween> tween;  ///< or null for a callback
        std::function<void()> callback;
        double end() const { return tween ? at + tween->fullDuration() : at; }
    };
    void add(double at, std::shared_ptr<Tween> tween, std::function<void()> callback);
    /// Moves the timeline from local time `from` to `to`, firing what is crossed.
    void sweep(double from, double to, bool callbacks);

    std::vector<Item> items_;  ///< in order of start time, then of adding
    double lastStart_ = 0;     ///< where join() puts the next item
    double local_ = -1;        ///< local time shown last (−1: before the start)
    int cycle_ = -1;
};

}  // namespace gunline
