#pragma once
// Tween: an interpolation of one value over a duration, with an ease, loops, a delay and
// callbacks. Tweens are made by the helpers in Tweens.h, owned by the TweenSystem and advanced
// in the engine's animate step (after the delayed sequences, before LateUpdate); their
// callbacks fire there and may start or kill other tweens.
//
// Timing. A tween waits its delay once, then plays `loops` cycles of `duration` seconds (−1:
// forever). Frame time left over at the end of a cycle carries into the next, so loops never
// drift. The start value is read when the tween starts (after its delay), so a relative move
// or a tween made while another runs starts from where the value is then.
//
// Loops. Restart jumps back to the start value each cycle; Yoyo plays every odd cycle
// backwards; Incremental moves the start by the change each cycle (a turn that keeps turning).
//
// Ending. A finished tween is killed and forgotten. A tween linked to a scene object (every
// transform, colour and skeleton tween is) ends quietly once that object is gone: no callback.

#include <functional>
#include <limits>
#include <memory>

#include "platform/anim/Ease.h"
#include "platform/core/Math.h"

namespace gunline {

class SceneObject;
class Sequence;
class TweenSystem;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // --- set-up (before or while it plays) ----------------------------------------------
    Tween& setEase(Ease ease);
    /// Plays `loops` cycles in all (1 = once, −1 = forever).
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    /// Seconds to wait before the first cycle (not repeated between loops).
    Tween& setDelay(float seconds);
    /// The end value is an offset from the start value.
    Tween& setRelative(bool relative = true);
    /// Runs on real time, so it goes on at time scale 0.
    Tween& setRealtime(bool realtime = true);
    /// The key that TweenSystem::kill / pause / play find this tween by.
    Tween& setTarget(const void* target);
    /// Ends the tween quietly once `object` is gone.
    Tween& linkTo(SceneObject& object);
    /// Called once when the last cycle ends.
    Tween& onComplete(std::function<void()> fn);
    /// Called at the end of every cycle.
    Tween& onStepComplete(std::function<void()> fn);
    /// Called after every change of the value.
    Tween& onUpdate(std::function<void()> fn);

    // --- control ---------------------------------------------------------------------------
    void pause() { playing_ = false; }
    void play() { playing_ = true; }
    /// Back to the start values and the delay, playing.
    void restart();
    /// Stops for good; with `complete`, first jumps to the end and calls onComplete.
    void kill(bool complete = false);

    bool isActive() const { return !killed_; }
    bool isPlaying() const { return playing_ && !killed_; }
    bool isComplete() const { return completeFired_; }
    bool isNested() const { return owner_ != nullptr; }
    /// Seconds of one cycle.
    float duration() const { return static_cast<float>(duration_); }
    /// Delay plus all cycles (infinity for endless loops).
    double fullDuration() const;
    /// Seconds played since the delay ended.
    double elapsed() const { return position_; }
    int completedLoops() const { return completed_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    Ease ease() const { return ease_; }
    const void* target() const { return target_; }
    bool realtime() const { return realtime_; }

  protected:
    explicit Tween(double duration) : duration_(duration < 0 ? 0 : duration) {}

    /// Reads the start values (once, when the tween first plays).
    virtual void startup() {}
    /// Shows time `t` (0…duration) of cycle `loop`; subclasses apply direction and ease.
    virtual void applyCycle(double t, int loop) = 0;

    /// The eased fraction at time `t` of cycle `loop`, with Yoyo's backward cycles.
    float easedFraction(double t, int loop) const;

    double duration_;
    bool relative_ = false;

  private:
    friend class Sequence;
    friend class TweenSystem;

    /// Advances a top-level tween by dt seconds; false once it is over.
    bool step(float dt);
    /// Shows the tween `pos` seconds after its delay; forward moves fire the callbacks.
    void goTo(double pos, bool forward);
    bool linkAlive() const;

    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    double delay_ = 0;
    double delayLeft_ = 0;
    double position_ = 0;
    int completed_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool killed_ = false;
    bool completeFired_ = false;
    bool realtime_ = false;
    bool linked_ = false;
    const void* target_ = nullptr;
    std::weak_ptr<SceneObject> link_;
    Sequence* owner_ = nullptr;
    std::function<void()> onComplete_, onStepComplete_, onUpdate_;
};

namespace detail {
inline float tweenAdd(float a, float b) {
    return a + b;
}
inline float tweenSub(float a, float b) {
    return a - b;
}
inline float tweenMul(float a, float s) {
    return a * s;
}
inline Vec2 tweenAdd(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec2 tweenSub(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec2 tweenMul(Vec2 a, float s) {
    return a * s;
}
inline Vec3 tweenAdd(Vec3 a, Vec3 b) {
    return a + b;
}
inline Vec3 tweenSub(Vec3 a, Vec3 b) {
    return a - b;
}
inline Vec3 tweenMul(Vec3 a, float s) {
    return a * s;
}
inline Color tweenAdd(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color tweenSub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color tweenMul(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}
}  // namespace detail

/// A tween of one value of type T (float, Vec2, Vec3, Color) read and written through
/// accessors.
template <class T>
class ValueTween : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), endArg_(end) {}

    T startValue() const { return start_; }
    T endValue() const { return detail::tweenAdd(start_, change_); }

  protected:
    void startup() override {
        start_ = get_();
        change_ = relative_ ? endArg_ : detail::tweenSub(endArg_, start_);
    }
    void applyCycle(double t, int loop) override { set_(valueAt(easedFraction(t, loop), loop)); }
    /// The value at eased fraction e of cycle `loop`.
    virtual T valueAt(float e, int loop) const {
        T base = start_;
        if (loopType() == LoopType::Incremental)
            base = detail::tweenAdd(start_, detail::tweenMul(change_, static_cast<float>(loop)));
        return detail::tweenAdd(base, detail::tweenMul(change_, e));
    }

    Getter get_;
    Setter set_;
    T endArg_;
    T start_{};
    T change_{};
};

}  // namespace gunline
