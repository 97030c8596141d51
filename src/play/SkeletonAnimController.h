#pragma once
// SkeletonAnimController: the skeletal-animation calls every animated actor makes, on track 0
// of its SkeletonAnimation, and the event lists that actors subscribe their handlers to.
//
// Actors that start their animations with PlayAnim subscribe to SkeletonEvent, those that use
// PlayAnimBoss to SkeletonEventBoss, each removing its handler first so that it is there once.

#include <functional>
#include <string>
#include <string_view>

#include "platform/anim/CallbackList.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

/// A completion callback with the key it is attached under: the same key twice on one entry
/// is one callback.
struct AnimCallback {
    CallbackList<TrackEntry&>::Handler handler;

    AnimCallback() = default;
    AnimCallback(std::function<void(TrackEntry&)> f, CallbackKey k = {})
        : handler{std::move(k), std::move(f), nullptr} {}
    template <class C>
    AnimCallback(C* object, void (C::*method)(TrackEntry&))
        : handler(CallbackList<TrackEntry&>::methodHandler(object, method)) {}
    explicit operator bool() const { return static_cast<bool>(handler); }
};

class SkeletonAnimController : public Behaviour {
    GUNLINE_COMPONENT(SkeletonAnimController)
  public:
    using EventList = CallbackList<TrackEntry&, const Event&>;

    /// The actor's skeleton; found on the object or below it when the scene leaves it empty.
    Ref<SkeletonAnimation> animator;
    EventList SkeletonEvent;      ///< attached to every animation PlayAnim starts
    EventList SkeletonEventBoss;  ///< attached to every animation PlayAnimBoss starts

    void describe(FieldVisitor& f) override;
    void Awake() override;

    /// Starts `anim` on track 0 unless it is already playing there or the hero is dead. Without
    /// `mixPrevious` it cuts hard; it starts after `delay` seconds; `onEnd` runs when it completes.
    TrackEntry* PlayAnim(std::string_view anim, bool loop, bool mixPrevious = true, float delay = 0,
                         AnimCallback onEnd = {});
    /// The same, always restarting (even the animation that is playing), for any hero state.
    TrackEntry* PlayAnimBoss(std::string_view anim, bool loop, bool mixPrevious = true,
                             float delay = 0, AnimCallback onEnd = {});
    /// Queues `anim` after the current one, `delay` seconds after it ends, with a hard cut.
    TrackEntry* AddAnimToQueue(std::string_view anim, bool loop, float delay);
    /// Holds the pose at `yourPercent` (0…1) of `anim`.
    TrackEntry* playAnimtWithTime0(std::string_view anim, float yourPercent);

    /// Attaches `onEnd` to the entry's completion once (removed first if it is there).
    static void AttachOnEnd(TrackEntry& entry, const AnimCallback& onEnd);

  private:
    AnimationState* state() const;
    TrackEntry* start(std::string_view anim, bool loop, bool mixPrevious, float delay,
                      const AnimCallback& onEnd, const EventList& events);
};

}  // namespace gunline
