/*
 * Steps the top-level tweens once per frame and finds them by target for kill, pause and play.
 * Tweens wait in added_ while a step is due or running, and join active_ after the pass, so
 * active_ doesn't grow while it is being walked. Killing just marks a tween; the sweep in
 * animate() releases it.
 */
#include "platform/anim/TweenSystem.h"

#include <algorithm>

#include "platform/app/Startup.h"

namespace gunline {

TweenSystem::~TweenSystem() {
    if (Engine* e = Engine::current()) e->removeSystem(*this);
}

TweenSystem& TweenSystem::current() {
    if (Engine* e = Engine::current())
        if (auto* s = e->system<TweenSystem>()) return *s;
    static TweenSystem idle;
    return idle;
}

void TweenSystem::animate(float dt, float unscaledDt) {
    beforeStep_ = false;
    stepping_ = true;
    // Callbacks may kill any tween; killed ones are swept after the pass.
    for (size_t i = 0; i < active_.size(); ++i) {
        // A reference of its own keeps the tween alive through its callbacks.
        std::shared_ptr<Tween> t = active_[i];
        if (t->isNested()) continue;
        t->step(t->realtime() ? unscaledDt : dt);
    }
    stepping_ = false;
    // Nested tweens have an owner, so this list lets them go. The sweep comes before the merge, so
    // new tweens get their first step next frame.
    std::erase_if(active_,
                  [](const std::shared_ptr<Tween>& t) { return t->killed_ || t->isNested(); });
    for (auto& t : added_) active_.push_back(std::move(t));
    added_.clear();
}

// Searches both lists, so a tween made earlier in the same frame is found too.
template <class F>
int TweenSystem::forTarget(const void* target, F&& fn) {
    int n = 0;
    for (auto* list : {&active_, &added_})
        for (auto& t : *list)
            if (!t->killed_ && !t->isNested() && t->target() == target) {
                fn(*t);
                ++n;
            }
    return n;
}

int TweenSystem::kill(const void* target, bool complete) {
    // Tweens without a target hold null, so a null key would match all of them. In activeCount(),
    // by contrast, null means any target.
    if (!target) return 0;
    return forTarget(target, [complete](Tween& t) { t.kill(complete); });
}

int TweenSystem::pause(const void* target) {
    if (!target) return 0;
    return forTarget(target, [](Tween& t) { t.pause(); });
}

int TweenSystem::play(const void* target) {
    if (!target) return 0;
    return forTarget(target, [](Tween& t) { t.play(); });
}

void TweenSystem::killAll() {
    // Neither completes the tweens nor empties the lists; the entries go in a later animate().
    for (auto* list : {&active_, &added_})
        for (auto& t : *list) t->kill();
}

size_t TweenSystem::activeCount(const void* target) const {
    size_t n = 0;
    for (auto* list : {&active_, &added_})
        for (auto& t : *list)
            if (!t->killed_ && !t->isNested() && (!target || t->target() == target)) ++n;
    return n;
}

void startTweens(AppContext& app) {
    app.own(std::make_unique<TweenSystem>());
}

}  // namespace gunline
