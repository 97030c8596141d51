/*
 * Connects a component to the engine: enabling goes through its SceneObject, while routines and
 * invokes go to the engine's scheduler with the behaviour as owner. Without a current engine the
 * scheduler calls do nothing, and starting one returns 0.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gunline {

Behaviour::~Behaviour() {
    if (Engine* e = Engine::current()) {
        if (routineCount_ > 0) {
            e->scheduler().stopAllOf(*this);
            e->scheduler().compact();
        }
        if (updateSlot_ >= 0) e->removeRunning(*this);
    }
}

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake, on an inactive object or during construction only the flag changes; running_
    // is left alone.
    if (object_ && awoken_ && !destroyed_ && object_->activeInHierarchy() &&
        !object_->underConstruction())
        object_->setBehaviourRunning(*this, on);
}

RoutineId Behaviour::startRoutine(Routine r) {
    Engine* e = Engine::current();
    if (!e || !object_ || !object_->activeInHierarchy())
        return 0;  // as on an inactive object: nothing runs
    return e->scheduler().start(*this, std::move(r));
}

void Behaviour::stopRoutine(RoutineId id) {
    if (Engine* e = Engine::current()) e->scheduler().stop(id);
}

void Behaviour::stopAllRoutines() {
    // The two flags choose routines and invokes: this call stops routines only, cancelAllInvokes
    // the reverse.
    if (Engine* e = Engine::current()) e->scheduler().stopAllOf(*this, true, false);
}

InvokeId Behaviour::invoke(std::function<void()> fn, float delay, float repeat) {
    Engine* e = Engine::current();
    // On an inactive object the call is dropped, not kept for its next activation.
    if (!e || !object_ || !object_->activeInHierarchy()) return 0;
    return e->scheduler().invoke(*this, std::move(fn), delay, repeat);
}

void Behaviour::cancelInvoke(InvokeId id) {
    if (Engine* e = Engine::current()) e->scheduler().cancelInvoke(id);
}

void Behaviour::cancelAllInvokes() {
    if (Engine* e = Engine::current()) e->scheduler().stopAllOf(*this, false, true);
}

}  // namespace gunline
