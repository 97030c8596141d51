#pragma once
// TrackEntry: one animation started on a track of an AnimationState, with its own settings
// and callbacks. Returned by setAnimation / addAnimation; set it up at once (the state calls
// nothing until its next update). The state keeps the entry while it plays, is queued or is
// fading out; keep a shared_ptr (shared_from_this) to hold one for longer. Entries come from
// the block pool (BlockPool.h), so the memory of a finished entry soon holds another: a raw
// pointer is good only until the state lets the entry go. The game holds none past the call
// that returned it or the callback that passed it.
//
// Callbacks, all from AnimationState::update (the animate step of the frame):
//  - onStart: the entry begins playing (after its delay).
//  - onEvent: a named event key of the animation is crossed (every loop; several per update
//    after a long frame, in time order).
//  - onComplete: the track time reaches the end of the animation — once for a single play,
//    at the end of every cycle for a looping entry. Never after the entry was replaced.
//  - onInterrupt: another animation replaced this one on its track.
//  - onEnd: the entry is gone from its track (replaced, cleared, or followed by its queued one).

#include <memory>
#include <string>

#include "platform/anim/CallbackList.h"
#include "platform/anim/SkeletonData.h"

namespace gunline {

class AnimationState;

/// A named event crossed by an animation, with the values of its key.
struct Event {
    const EventData* data = nullptr;
    float time = 0;  ///< in the animation, seconds
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& name() const { return data->name; }
};

class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
  public:
    TrackEntry(const Animation& animation, int track, bool loop)
        : loop(loop), animation_(&animation), track_(track) {}

    const Animation& animation() const { return *animation_; }
    const std::string& name() const { return animation_->name; }
    int trackIndex() const { return track_; }
    float animationDuration() const { return animation_->duration; }

    bool loop;
    /// Seconds of cross-fade from the animation this one replaces (0: a hard cut).
    float mixDuration = 0;
    /// Seconds before the entry starts playing: from now for a set entry, from the end of the
    /// previous entry for a queued one.
    float delay = 0;
    /// Speed of this entry; 0 holds the pose.
    float timeScale = 1;
    /// Weight of this entry over the tracks below it.
    float alpha = 1;

    /// Seconds played, scaled by timeScale.
    float trackTime() const { return trackTime_; }
    /// Jumps to track time `t`: no event or completion between is called.
    void setTrackTime(float t) {
        trackTime_ = t;
        lastTime_ = t;
    }
    /// The time in the animation shown now (wrapped for a looping entry).
    float animationTime() const;
    /// Cycles completed so far.
    int completions() const { return completions_; }
    /// True once started (its delay over).
    bool started() const { return started_; }
    /// True once the entry has left its track.
    bool ended() const { return ended_; }

    TrackEntry* next() const { return next_.get(); }
    TrackEntry* mixingFrom() const { return mixingFrom_.get(); }
    float mixTime() const { return mixTime_; }

    CallbackList<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    CallbackList<TrackEntry&, const Event&> onEvent;

  private:
    friend class AnimationState;

    const Animation* animation_;
    int track_;
    float trackTime_ = 0;
    float lastTime_ = -1;  ///< −1: never advanced, so keys at time 0 are crossed first
    float startAfter_ =
        -1;  ///< queued: the previous entry's cycle end this follows (−1: not known yet)
    float mixTime_ = 0;
    int completions_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool interrupted_ =
        false;  ///< replaced or cleared: its pending completion and events are dropped
    std::shared_ptr<TrackEntry> next_;
    std::shared_ptr<TrackEntry> mixingFrom_;
};

}  // namespace gunline
