#pragma once
// TweenSystem: owns the running tweens and advances them in the engine's animate step, on game
// time (frozen at time scale 0) or, for tweens that ask, on real time. A tween made during a
// frame before the step (in an Update, a routine) or while the step runs (from callbacks)
// starts with the next frame: the frame's time had passed before it existed, so a 1 s tween
// made at game time t ends at t + 1 and what its completion starts keeps the timeline exact.
//
// The app makes one in its start-up step; a test makes its own and adds it to its engine:
//
//     Engine engine;
//     TweenSystem tweens;
//     engine.addSystem(tweens);

#include <cassert>
#include <memory>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/core/Engine.h"

namespace gunline {

class TweenSystem final : public EngineSystem {
  public:
    static constexpr int kOrder = 20;

    TweenSystem() = default;
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The system of the current engine. Without one (a bare test engine), a system that
    /// never runs, so tweens made there do nothing.
    static TweenSystem& current();

    int order() const override { return kOrder; }
    void beginFrame() override { beforeStep_ = true; }
    void animate(float dt, float unscaledDt) override;

    /// Takes ownership of a new tween and returns it for set-up.
    template <class T>
    T& add(std::shared_ptr<T> tween) {
        T& ref = *tween;
        (stepping_ || beforeStep_ ? added_ : active_).push_back(std::move(tween));
        return ref;
    }

    /// Kills every tween whose target is `target` (completing them first if asked); returns
    /// how many.
    int kill(const void* target, bool complete = false);
    int pause(const void* target);
    int play(const void* target);
    void killAll();
    /// Running (not yet killed) top-level tweens, with `target` if given.
    size_t activeCount(const void* target = nullptr) const;

  private:
    friend class Sequence;
    template <class F>
    int forTarget(const void* target, F&& fn);

    std::vector<std::shared_ptr<Tween>> active_;
    std::vector<std::shared_ptr<Tween>> added_;
    bool stepping_ = false;
    bool beforeStep_ = false;  ///< inside a frame, its step still to come
};

}  // namespace gunline
