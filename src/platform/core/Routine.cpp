/*
 * Resumes coroutines frame by frame. A wait stores its condition in the promise of the routine
 * that awaits it, and each pass resumes the innermost routine of an entry once that condition
 * holds. Nested routines are linked by parent and child handles, so control goes down on an await
 * and back up at the end without the scheduler. Stopping only marks an entry; compact() later
 * destroys the frame and lowers the owner's count, so an owner must live until then.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Behaviour.h"
#include "platform/core/BlockPool.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace gunline {
namespace {
constexpr double kTimeEpsilon = 1e-6;  // 90 frames of 1/60 s add up to 1.5 s within this
}  // namespace

void* Routine::promise_type::operator new(size_t bytes) {
    return blockpool::allocate(bytes);
}

void Routine::promise_type::operator delete(void* frame, size_t bytes) noexcept {
    blockpool::release(frame, bytes);
}

// A finished child hands control straight to its parent; a root has none and returns to the caller
// of resume(). The frame stays suspended at its end, so done() can still be asked and the frame
// has to be destroyed explicitly.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (Handle parent = h.promise().parent) return parent;
    return std::noop_coroutine();
}

// The error ends here: a parent awaiting the failed routine goes on as if it had finished
// normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error("a delayed sequence stopped on an error: ", e.what());
    } catch (...) {
        Log::error("a delayed sequence stopped on an unknown error");
    }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) {
    parent.promise().child = child;
    child.promise().parent = parent;
    return child;
}

void Routine::NestedAwaiter::await_resume() {
    // The parent's promise owns the child while it runs; it is finished now.
    if (child && child.promise().parent) {
        Handle parent = child.promise().parent;
        // Unlink before destroying, or the parent's destructor would destroy the child again and
        // the walk to the leaf would enter a freed frame.
        parent.promise().child = {};
        child.destroy();
    }
    child = {};
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.kind = kind;
    const Engine* e = Engine::current();
    const Clock* c = e ? &e->clock() : nullptr;
    // due() compares both marks with the current counts, so a wait cannot end in the frame or the
    // pass it began in.
    p.waitFrame = c ? c->frameCount() : 0;
    p.waitPass = e ? e->scheduler().passCount() : 0;
    switch (kind) {
        case WaitKind::GameTime:
            // An absolute time: wait(1.5) begun at 2.0 wakes at 3.5.
            p.wakeAt = (c ? c->time() : 0) + seconds;
            break;
        case WaitKind::RealTime:
            p.wakeAt = (c ? c->realtime() : 0) + seconds;
            break;
        case WaitKind::Until:
            p.until = std::move(until);
            break;
        default:
            break;
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_)
        if (e.root) e.root.destroy();
}

// Runs the routine up to its first wait before returning. Id 0 means that nothing was started.
uint32_t RoutineScheduler::start(Behaviour& owner, Routine r) {
    if (!r.valid()) return 0;
    uint32_t id = nextId_++;
    Routine::Handle h = r.release();
    entries_.push_back({id, &owner, h});
    ++owner.routineCount_;
    // A running routine may start another, so the outer id is put back afterwards. While it is
    // non-zero compact() does nothing, which keeps frames still on the call stack alive.
    uint32_t previous = running_;
    running_ = id;
    bool ended = resume(h);
    running_ = previous;
    if (ended) stop(id);
    return id;
}

void RoutineScheduler::stop(uint32_t id) {
    for (Entry& e : entries_)
        if (e.id == id) {
            e.killed = true;
            dirty_ = true;
        }
}

uint32_t RoutineScheduler::invoke(Behaviour& owner, std::function<void()> fn, double delay,
                                  double repeat) {
    uint32_t id = nextId_++;
    invokes_.push_back({id, &owner, clock_.time() + delay, repeat, std::move(fn)});
    ++owner.routineCount_;
    return id;
}

void RoutineScheduler::cancelInvoke(uint32_t id) {
    for (Invocation& i : invokes_)
        if (i.id == id) {
            i.killed = true;
            dirty_ = true;
        }
}

void RoutineScheduler::stopAllOf(Behaviour& owner, bool routines, bool invokes) {
    // The count includes stopped entries until compact() has removed them.
    if (owner.routineCount_ == 0) return;
    if (routines)
        for (Entry& e : entries_)
            if (e.owner == &owner) e.killed = true;
    if (invokes)
        for (Invocation& i : invokes_)
            if (i.owner == &owner) i.killed = true;
    dirty_ = true;
}

bool RoutineScheduler::due(const Routine::promise_type& p, Pass pass) const {
    // A wait begun before the end pass recorded a lower count and resumes in it; one begun inside
    // the pass recorded the same count and waits for the next.
    if (p.kind == WaitKind::EndOfFrame) return pass == Pass::EndOfFrame && p.waitPass < passes_;
    if (pass != Pass::AfterUpdate || clock_.frameCount() <= p.waitFrame) return false;
    switch (p.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameTime:
            return clock_.time() + kTimeEpsilon >= p.wakeAt;
        case WaitKind::RealTime:
            return clock_.realtime() + kTimeEpsilon >= p.wakeAt;
        case WaitKind::Until:
            return !p.until || p.until();
        case WaitKind::EndOfFrame:
            break;
    }
    return false;
}

bool RoutineScheduler::resume(Routine::Handle root) {
    // Only the leaf is resumed, but its end continues the parents in the same call, so the root
    // may be done as well.
    Routine::Handle leaf = root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    leaf.resume();
    return root.done();
}

void RoutineScheduler::run(Pass pass) {
    ++passes_;
    // Routines started during the loop are appended and reached in this pass, where due() holds
    // them back. Indexing stays valid when the vector grows.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].killed) continue;
        Routine::Handle leaf = entries_[i].root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        if (!due(leaf.promise(), pass)) continue;
        running_ = entries_[i].id;
        bool ended = resume(entries_[i].root);
        running_ = 0;
        if (ended) {
            entries_[i].killed = true;
            dirty_ = true;
        }
    }
    if (pass == Pass::AfterUpdate) {
        double now = clock_.time() + kTimeEpsilon;
        for (size_t i = 0; i < invokes_.size(); ++i) {
            if (invokes_[i].killed || now < invokes_[i].fireAt) continue;
            // The call may schedule more calls, which can move this vector.
            std::function<void()> fn = std::move(invokes_[i].fn);
            double repeat = invokes_[i].repeat;
            if (repeat <= 0) {
                invokes_[i].killed = true;
                dirty_ = true;
            }
            fn();
            // The call may have cancelled itself. Counting from the planned time avoids drift: a
            // call due at 2.0 with repeat 0.5 that fires at 2.03 is next due at 2.5.
            if (repeat > 0 && !invokes_[i].killed) {
                invokes_[i].fn = std::move(fn);
                invokes_[i].fireAt += repeat;
            }
        }
    }
    compact();
}

void RoutineScheduler::compact() {
    // Leaving dirty_ set lets a later call do the work.
    if (!dirty_ || running_ != 0) return;
    dirty_ = false;
    size_t out = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].killed) {
            --entries_[i].owner->routineCount_;
            entries_[i].root.destroy();
            continue;
        }
        if (out != i) entries_[out] = entries_[i];
        ++out;
    }
    // The handles left in the tail are plain copies, so dropping them destroys no frame.
    entries_.resize(out);
    out = 0;
    for (size_t i = 0; i < invokes_.size(); ++i) {
        if (invokes_[i].killed) {
            --invokes_[i].owner->routineCount_;
            continue;
        }
        if (out != i) invokes_[out] = std::move(invokes_[i]);
        ++out;
    }
    invokes_.resize(out, Invocation{0, nullptr, 0, 0, {}});
}

size_t RoutineScheduler::liveRoutines() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.killed ? 0 : 1;
    return n;
}

}  // namespace gunline
