#pragma once
// AnimationState: the animations playing on a skeleton, on numbered tracks (the game uses
// track 0). Each track has a current entry, a queue of entries to follow it and, during a
// cross-fade, the entry it replaced.
//
//     TrackEntry* e = state.setAnimation(0, "shoot", false);
//     e->mixDuration = 0;                         // hard cut
//     e->onComplete.add(this, &Sniper::OnShot);
//     state.addAnimation(0, "idle", true, 0.5f);  // half a second after "shoot" ends
//
// update(dt) advances the tracks and then calls the callbacks it crossed, in order; a
// callback may set or queue animations (on any track), which take effect at once and are
// posed by the following apply(). Calls from game code between updates are reported (start,
// interrupt, end) at the next update.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/CallbackList.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/TrackEntry.h"

namespace gunline {

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = {});

    void setData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    /// Speed of every track.
    float timeScale = 1;
    /// Mix of new entries; starts as the skeleton's default.
    float defaultMix = 0;

    /// Replaces the track's animation (and its queue). Null if the skeleton has no animation of
    /// that name (logged once per name).
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    /// Queues `name` after the last entry of the track, starting `delay` seconds after that one
    /// ends (a looping one ends at the end of the cycle it is in). On an empty track it starts
    /// after `delay` from now.
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* current(int track) const;
    void clearTrack(int track);
    void clearTracks();

    void update(float dt);
    /// Poses the skeleton: setup pose, then each track in order.
    void apply(Skeleton& skeleton) const;

    /// Called for every entry of every track, after the entry's own callbacks.
    CallbackList<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    CallbackList<TrackEntry&, const Event&> onEvent;

  private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
    };
    enum class Note { Start, Interrupt, End, Complete, Event };
    struct Pending {
        std::shared_ptr<TrackEntry> entry;
        Note note;
        Event event;
    };

    std::shared_ptr<TrackEntry> makeEntry(int track, std::string_view name, bool loop);
    Track& track(int index);
    void endEntry(const std::shared_ptr<TrackEntry>& e, bool interrupted);
    void start(TrackEntry& e);
    void advance(TrackEntry& e, float dt);
    void crossKeys(TrackEntry& e, float from, float to);
    void drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<Pending> pending_;
    bool draining_ = false;
    std::vector<std::string> warned_;  ///< unknown animation names already logged
};

}  // namespace gunline
