/*
 * Starts, queues and freezes animations on track 0 and hooks callbacks to the entries they create.
 * Both play calls end in one private starter; they differ in the checks made before it and in the
 * event list it attaches. The animation state is looked up again on every call, and without a
 * valid skeleton the call returns null, so callers test the entry before using it.
 */
#include "play/SkeletonAnimController.h"

#include "platform/core/SceneObject.h"
#include "play/Hero.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SkeletonAnimController);

namespace {
/// Where the controller attaches completion callbacks without a key of their own: one per entry.
const char* const kOnEndTag = "onEnd";
}  // namespace

void SkeletonAnimController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, animator);
}

void SkeletonAnimController::Awake() {
    if (!animator) animator = object().getComponentInChildren<SkeletonAnimation>(true);
}

AnimationState* SkeletonAnimController::state() const {
    SkeletonAnimation* a = animator.get();
    return a && a->valid() ? &a->state() : nullptr;
}

TrackEntry* SkeletonAnimController::PlayAnim(std::string_view anim, bool loop, bool mixPrevious,
                                             float delay, AnimCallback onEnd) {
    AnimationState* s = state();
    if (!s) return nullptr;
    TrackEntry* current = s->current(0);
    // A repeated request returns null and leaves the playing entry alone, so a caller may ask
    // every frame; an `onEnd` passed with such a request is dropped.
    if (current && current->name() == anim) return nullptr;
    // Every actor holds still while the hero is dead; with no hero (the menus) nobody is dead.
    if (Hero* hero = Hero::Find(); hero && hero->isDead()) return nullptr;
    return start(anim, loop, mixPrevious, delay, onEnd, SkeletonEvent);
}

TrackEntry* SkeletonAnimController::PlayAnimBoss(std::string_view anim, bool loop, bool mixPrevious,
                                                 float delay, AnimCallback onEnd) {
    if (!state()) return nullptr;
    return start(anim, loop, mixPrevious, delay, onEnd, SkeletonEventBoss);
}

TrackEntry* SkeletonAnimController::start(std::string_view anim, bool loop, bool mixPrevious,
                                          float delay, const AnimCallback& onEnd,
                                          const EventList& events) {
    TrackEntry* e = state()->setAnimation(0, anim, loop);
    if (!e) return nullptr;
    if (!mixPrevious) e->mixDuration = 0;
    e->delay = delay;
    if (onEnd) AttachOnEnd(*e, onEnd);
    // The handlers subscribed now; later subscriptions count from the next animation.
    e->onEvent.addAll(events);
    return e;
}

void SkeletonAnimController::AttachOnEnd(TrackEntry& entry, const AnimCallback& onEnd) {
    CallbackList<TrackEntry&>::Handler h = onEnd.handler;
    // The default key is the entry's address plus the tag, so a second keyless callback on one
    // entry replaces the first, while callbacks with their own keys stay beside it.
    if (h.key.empty()) h.key = CallbackKey{&entry, kOnEndTag};
    entry.onComplete.remove(h.key);
    entry.onComplete.add(std::move(h));
}

TrackEntry* SkeletonAnimController::AddAnimToQueue(std::string_view anim, bool loop, float delay) {
    AnimationState* s = state();
    if (!s) return nullptr;
    TrackEntry* e = s->addAnimation(0, anim, loop, delay);
    if (e) e->mixDuration = 0;
    return e;
}

TrackEntry* SkeletonAnimController::playAnimtWithTime0(std::string_view anim, float yourPercent) {
    AnimationState* s = state();
    if (!s) return nullptr;
    TrackEntry* e = s->setAnimation(0, anim, false);
    if (!e) return nullptr;
    // With the entry's clock stopped the pose stays where the track time puts it: 0.25 of a 2 s
    // animation holds the pose at 0.5 s.
    e->timeScale = 0;
    e->setTrackTime(yourPercent * e->animationDuration());
    return e;
}

}  // namespace gunline
