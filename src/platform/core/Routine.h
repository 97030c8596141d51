#pragma once
// Delayed sequences as C++20 coroutines. A behaviour's member coroutine returns Routine and is
// started with startRoutine():
//
//     Routine Door::OpenLater() {
//         co_await wait(1.5);          // game seconds (frozen at time scale 0)
//         Open();
//         co_await waitRealtime(4.8);  // real seconds
//         co_await nextFrame();
//         co_await waitUntil([this] { return closed; });
//         co_await Other();            // another Routine, run to its end
//     }
//
// A wait always ends on a later frame than the one it began in (wait(0) is the next frame),
// except endOfFrame(), which resumes after this frame's drawing.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace gunline {

class Behaviour;
class Clock;

enum class WaitKind : uint8_t { NextFrame, GameTime, RealTime, EndOfFrame, Until };

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        WaitKind kind = WaitKind::NextFrame;
        double wakeAt = 0;
        long waitFrame = 0;
        uint64_t waitPass = 0;
        std::function<bool()> until;
        Handle child;   ///< nested routine being awaited (owned)
        Handle parent;  ///< routine awaiting this one

        /// Coroutine frames come from a pool of blocks kept for reuse, so that a behaviour
        /// that starts a sequence on every shot or hit takes no heap once the pool is warm.
        static void* operator new(size_t bytes);
        static void operator delete(void* frame, size_t bytes) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    /// Awaiting a routine runs it as a nested sequence of the awaiting one.
    NestedAwaiter operator co_await() && { return NestedAwaiter{release()}; }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// The awaitable of every wait: suspends and records when to resume.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(double gameSeconds) {
    return {WaitKind::GameTime, gameSeconds, {}};
}
inline WaitAwaiter waitRealtime(double realSeconds) {
    return {WaitKind::RealTime, realSeconds, {}};
}
inline WaitAwaiter nextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
inline WaitAwaiter endOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}
inline WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
}

/// Runs every live routine and scheduled call; owned by the Engine.
class RoutineScheduler {
  public:
    enum class Pass { AfterUpdate, EndOfFrame };

    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    uint32_t start(Behaviour& owner, Routine r);
    void stop(uint32_t id);
    uint32_t invoke(Behaviour& owner, std::function<void()> fn, double delay, double repeat);
    void cancelInvoke(uint32_t id);
    /// Ends every routine and scheduled call of `owner`.
    void stopAllOf(Behaviour& owner, bool routines = true, bool invokes = true);

    void run(Pass pass);
    /// The pass counter a wait records (so endOfFrame resumes in the next end pass).
    uint64_t passCount() const { return passes_; }
    size_t liveRoutines() const;
    /// Frees what was stopped (the engine calls it before destroyed objects go).
    void compact();

  private:
    struct Entry {
        uint32_t id;
        Behaviour* owner;
        Routine::Handle root;
        bool killed = false;
    };
    struct Invocation {
        uint32_t id;
        Behaviour* owner;
        double fireAt;
        double repeat;
        std::function<void()> fn;
        bool killed = false;
    };

    bool due(const Routine::promise_type& p, Pass pass) const;
    /// Resumes the innermost routine of `root`; true when the whole routine has ended.
    bool resume(Routine::Handle root);

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::vector<Invocation> invokes_;
    uint32_t nextId_ = 1;
    uint64_t passes_ = 0;
    uint32_t running_ = 0;  ///< id of the routine being resumed, 0 if none
    bool dirty_ = false;
};

}  // namespace gunline
