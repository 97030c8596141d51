/*
 * Plays skeletal animations on numbered tracks and writes the resulting pose into a skeleton.
 * Calls such as setAnimation and addAnimation only rearrange entries and append notes to pending_;
 * update moves time forward, starts entries and hands over to queued ones, and drain then turns
 * the notes into callbacks. apply changes no playback state: it rebuilds the pose from the
 * entries' current times, so it belongs after update. Entries are held by shared_ptr because a
 * track, a fade and a pending note can hold the same one.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/BlockPool.h"
#include "platform/core/Log.h"

namespace gunline {
namespace {

// Finds the pair of keys around time and passes them to value with the eased fraction between
// them. Times outside the keys hold the first or last key, passed as both ends with fraction 0.
// The list must be sorted by time and have at least one key.
template <class K, class F>
auto sample(const std::vector<K>& keys, float time, F&& value) {
    if (time <= keys.front().time || keys.size() == 1)
        return value(keys.front(), keys.front(), 0.0f);
    if (time >= keys.back().time) return value(keys.back(), keys.back(), 0.0f);
    size_t i = 0;
    while (i + 2 < keys.size() && keys[i + 1].time <= time) ++i;
    const K& a = keys[i];
    const K& b = keys[i + 1];
    float span = b.time - a.time;
    // Two keys at the same time leave no span, so the fraction becomes 1 instead of a division by
    // zero.
    float f = span > 0 ? (time - a.time) / span : 1;
    return value(a, b, a.curve.apply(f));
}

void applyAnimation(const Animation& anim, float time, float alpha, Skeleton& skeleton) {
    const SkeletonData& data = skeleton.data();
    for (const BoneTimeline& tl : anim.bones) {
        Skeleton::Bone& bone = skeleton.bones()[static_cast<size_t>(tl.bone)];
        const BoneData& setup = data.bones[static_cast<size_t>(tl.bone)];
        Vec2 v = sample(tl.keys, time,
                        [](const BoneTimeline::Key& a, const BoneTimeline::Key& b, float f) {
                            return Vec2{lerp(a.a, b.a, f), lerp(a.b, b.b, f)};
                        });
        switch (tl.kind) {
            case BoneTimeline::Rotate:
                bone.rotation = lerp(bone.rotation, setup.rotation + v.x, alpha);
                break;
            case BoneTimeline::Translate:
                bone.x = lerp(bone.x, setup.x + v.x, alpha);
                bone.y = lerp(bone.y, setup.y + v.y, alpha);
                break;
            case BoneTimeline::Scale:
                bone.scaleX = lerp(bone.scaleX, setup.scaleX * v.x, alpha);
                bone.scaleY = lerp(bone.scaleY, setup.scaleY * v.y, alpha);
                break;
        }
    }
    for (const SlotTimeline& tl : anim.slots) {
        Skeleton::Slot& slot = skeleton.slots()[static_cast<size_t>(tl.slot)];
        // Attachments switch rather than blend: the newer animation decides from half-way in.
        if (!tl.attachments.empty() && alpha >= 0.5f && time >= tl.attachments.front().time) {
            // Picks the last key at or before time: with keys at 0 and 0.5, time 0.7 shows the
            // second.
            size_t i = 0;
            while (i + 1 < tl.attachments.size() && tl.attachments[i + 1].time <= time) ++i;
            skeleton.showAttachment(tl.slot, tl.attachments[i].name);
        }
        if (!tl.colors.empty()) {
            Color c = sample(tl.colors, time,
                             [](const SlotTimeline::ColorKey& a, const SlotTimeline::ColorKey& b,
                                float f) { return lerp(a.color, b.color, f); });
            // Color keys are absolute values, not offsets from the setup pose as bone keys are.
            slot.color = lerp(slot.color, c, alpha);
        }
    }
}

/// The track time at which a queued entry after `e` is due (before its own delay).
float cycleEnd(const TrackEntry& e) {
    float d = e.animationDuration();
    if (d <= 0) return e.trackTime();
    // An entry already held past its end counts from its present time, so a follower queued late
    // is not due in the past.
    if (!e.loop) return std::max(d, e.trackTime());
    // With a duration of 2, a track time of 5 rounds up to 3 cycles and gives 6. The minimum of
    // one cycle keeps a loop at time 0 from being over at once.
    float cycles = std::max(1.0f, std::ceil(e.trackTime() / d));
    return cycles * d;
}

}  // namespace

// Maps track time to a position inside the animation: a one-shot holds its end, a loop wraps, so
// time 5 in a duration of 2 gives 1.
float TrackEntry::animationTime() const {
    float d = animation_->duration;
    if (d <= 0) return 0;
    if (!loop) return std::min(std::max(trackTime_, 0.0f), d);
    float t = std::fmod(std::max(trackTime_, 0.0f), d);
    return t;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) {
    setData(std::move(data));
}

void AnimationState::setData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    if (data_) defaultMix = data_->defaultMix;
}

// Creates missing tracks up to index. Growing tracks_ moves its elements, so the reference must
// not be kept across another call.
AnimationState::Track& AnimationState::track(int index) {
    if (index < 0) index = 0;
    if (static_cast<size_t>(index) >= tracks_.size())
        tracks_.resize(static_cast<size_t>(index) + 1);
    return tracks_[static_cast<size_t>(index)];
}

TrackEntry* AnimationState::current(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(index)].current.get();
}

std::shared_ptr<TrackEntry> AnimationState::makeEntry(int trackIndex, std::string_view name,
                                                      bool loop) {
    const Animation* a = data_ ? data_->findAnimation(name) : nullptr;
    if (!a) {
        if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            warned_.emplace_back(name);
            Log::warn("skeleton \"", data_ ? data_->name : std::string("(none)"),
                      "\" has no animation \"", name, "\"");
        }
        return nullptr;
    }
    auto e =
        std::allocate_shared<TrackEntry>(blockpool::Allocator<TrackEntry>{}, *a, trackIndex, loop);
    // Only a starting value: the caller may change it through the returned pointer until start
    // reads it.
    e->mixDuration = defaultMix;
    return e;
}

// Marks an entry as finished, once only, however often it is called. An entry that never started
// gets End without Interrupt. The interrupted_ flag also makes drain drop Complete and Event notes
// of this entry that are still waiting.
void AnimationState::endEntry(const std::shared_ptr<TrackEntry>& e, bool interrupted) {
    if (e->ended_) return;
    e->ended_ = true;
    if (interrupted) {
        e->interrupted_ = true;
        if (e->started_) pending_.push_back({e, Note::Interrupt, {}});
    }
    pending_.push_back({e, Note::End, {}});
}

TrackEntry* AnimationState::setAnimation(int index, std::string_view name, bool loop) {
    // Made first, so an unknown name leaves the track and its queue untouched.
    auto e = makeEntry(index, name, loop);
    if (!e) return nullptr;
    Track& t = track(index);
    if (auto cur = t.current) {
        for (auto q = cur->next_; q; q = q->next_) endEntry(q, true);
        cur->next_.reset();
        if (cur->started_) {
            // The replaced entry fades out under the new one (if it asks for a mix).
            cur->mixingFrom_.reset();
            // The replaced entry has just dropped its own fade source, which keeps a fade to two
            // animations at a time.
            e->mixingFrom_ = cur;
        } else {
            // The replaced entry never started, so its fade source is passed on. If A plays and B
            // then C are set before the next update, C fades from A.
            e->mixingFrom_ = cur->mixingFrom_;
        }
        endEntry(cur, true);
    }
    t.current = e;
    return e.get();
}

TrackEntry* AnimationState::addAnimation(int index, std::string_view name, bool loop, float delay) {
    auto e = makeEntry(index, name, loop);
    if (!e) return nullptr;
    e->delay = delay;
    Track& t = track(index);
    if (!t.current) {
        t.current = e;
        return e.get();
    }
    TrackEntry* last = t.current.get();
    while (last->next_) last = last->next_.get();
    // Fixes the due time now, on the clock of the entry before it. A loop of duration 2 at time 5
    // gives 6, so a delay of 0.5 starts the new entry at 6.5. If that entry has not started,
    // update fills this in later.
    if (last->started_) e->startAfter_ = cycleEnd(*last);
    last->next_ = e;
    return e.get();
}

void AnimationState::clearTrack(int index) {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(index)];
    if (!t.current) return;
    for (auto q = t.current->next_; q; q = q->next_) endEntry(q, true);
    endEntry(t.current, true);
    t.current.reset();
}

void AnimationState::clearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

void AnimationState::start(TrackEntry& e) {
    e.started_ = true;
    e.delay = 0;
    // Without a mix the old entry is let go here, so it is neither advanced nor posed again.
    if (e.mixDuration <= 0) e.mixingFrom_.reset();
    pending_.push_back({e.shared_from_this(), Note::Start, {}});
}

void AnimationState::advance(TrackEntry& e, float dt) {
    e.trackTime_ += dt * e.timeScale;
    crossKeys(e, e.lastTime_, e.trackTime_);
    e.lastTime_ = e.trackTime_;
}

// Notes the events and completions in the interval from (exclusive) to to (inclusive), so a key
// exactly on an update boundary is reported once. A from below zero lets a key at time 0 count.
void AnimationState::crossKeys(TrackEntry& e, float from, float to) {
    if (!(to > from)) return;
    const Animation& a = *e.animation_;
    const float d = a.duration;
    auto self = e.shared_from_this();
    auto events = [&](float lo, float hi) {
        for (const EventKey& k : a.events)
            if (k.time > lo && k.time <= hi)
                pending_.push_back({self, Note::Event,
                                    Event{&data_->events[static_cast<size_t>(k.event)], k.time,
                                          k.intValue, k.floatValue, k.stringValue}});
    };
    auto complete = [&] {
        ++e.completions_;
        pending_.push_back({self, Note::Complete, {}});
    };
    if (d <= 0) {
        // An empty animation ends as it starts: once, or once per update when looping.
        if (!e.loop && e.completions_ > 0) return;
        events(from, 0);
        complete();
        return;
    }
    if (!e.loop) {
        events(from, std::min(to, d));
        if (from < d && to >= d) complete();
        return;
    }
    // Visits each cycle touched and shifts the interval into its local time. With duration 2, from
    // 1.5 to 4.5 visits cycles 0, 1 and 2: the end of the first, all of the second and the first
    // 0.5 of the third, with completions at 2 and 4.
    long c0 = from < 0 ? 0 : static_cast<long>(std::floor(from / d));
    long c1 = static_cast<long>(std::floor(to / d));
    for (long c = c0; c <= c1; ++c) {
        float base = static_cast<float>(c) * d;
        events(from - base, to - base);
        if (to >= base + d && from < base + d) complete();
    }
}

void AnimationState::update(float dt) {
    dt *= timeScale;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        // Held by value, since the handover below replaces the track's pointer while cur is still
        // in use.
        std::shared_ptr<TrackEntry> cur = tracks_[i].current;
        if (!cur) continue;
        if (auto& from = cur->mixingFrom_) {
            // The fading entry moves on without crossKeys, so it reports no events or completions.
            from->trackTime_ += dt * from->timeScale;
            from->lastTime_ = from->trackTime_;
        }
        if (!cur->started_) {
            cur->delay -= dt;
            if (cur->delay > 0) continue;
            // Time beyond the delay is not lost: a delay of 0.1 and a dt of 0.25 start the entry
            // 0.15 seconds in.
            float left = -cur->delay;
            start(*cur);
            cur->mixTime_ = left;
            advance(*cur, left);
        } else {
            advance(*cur, dt);
            if (cur->mixingFrom_) cur->mixTime_ += dt;
        }
        if (cur->mixingFrom_ && cur->mixTime_ >= cur->mixDuration) cur->mixingFrom_.reset();

        // Hand over to the queued entry once this one has played to its due time.
        if (auto next = cur->next_) {
            // A negative value means not yet known. It is set once, because cycleEnd of a loop
            // moves on with each cycle.
            if (next->startAfter_ < 0) next->startAfter_ = cycleEnd(*cur);
            float due = next->startAfter_ + std::max(0.0f, next->delay);
            if (cur->trackTime_ >= due) {
                // The overshoot is in the old entry's scaled time; dividing by its timeScale turns
                // 0.2 at double speed back into 0.1 seconds for the next entry.
                float left = cur->timeScale > 0 ? (cur->trackTime_ - due) / cur->timeScale : 0;
                cur->next_.reset();
                cur->mixingFrom_.reset();
                // Ended before start is called, so End is reported before the next entry's Start.
                // As it is not interrupted, a Complete noted in this update still arrives.
                endEntry(cur, false);
                if (next->mixDuration > 0) next->mixingFrom_ = cur;
                tracks_[i].current = next;
                start(*next);
                next->mixTime_ = left;
                advance(*next, left);
            }
        }
    }
    drain();
}

void AnimationState::drain() {
    // A callback that calls update comes back here; its notes are left to the loop already
    // running.
    if (draining_) return;
    draining_ = true;
    // Callbacks may start animations, which add notes: the loop takes those too.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // A copy, because callbacks can grow pending_ and move its elements; it also keeps the
        // entry alive during the calls.
        Pending p = pending_[i];
        TrackEntry& e = *p.entry;
        switch (p.note) {
            case Note::Start:
                e.onStart(e);
                onStart(e);
                break;
            case Note::Interrupt:
                e.onInterrupt(e);
                onInterrupt(e);
                break;
            case Note::End:
                e.onEnd(e);
                onEnd(e);
                break;
            case Note::Complete:
                if (e.interrupted_) break;
                e.onComplete(e);
                onComplete(e);
                break;
            case Note::Event:
                if (e.interrupted_) break;
                e.onEvent(e, p.event);
                onEvent(e, p.event);
                break;
        }
    }
    pending_.clear();
    draining_ = false;
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Blending starts from the pose in the skeleton, so without this reset partial alphas would
    // build up from frame to frame.
    skeleton.setToSetupPose();
    for (const Track& t : tracks_) {
        const TrackEntry* cur = t.current.get();
        if (!cur) continue;
        const TrackEntry* from = cur->mixingFrom_.get();
        // While the new entry waits out its delay, the one it replaces is posed alone at full
        // weight.
        if (!cur->started_ && cur->delay > 0) {
            if (from)
                applyAnimation(*from->animation_, from->animationTime(), from->alpha, skeleton);
            continue;
        }
        if (!from || cur->mixDuration <= 0) {
            applyAnimation(*cur->animation_, cur->animationTime(), cur->alpha, skeleton);
            continue;
        }
        // Cross-fade: pose the old and the new animation each over what lies below this
        // track, then blend the two, so a bone only the old one moved eases back as well.
        const float mix = clamp01(cur->mixTime_ / cur->mixDuration);
        // Saved by value so that both animations start from the same pose of the lower tracks.
        const auto belowBones = skeleton.bones();
        const auto belowSlots = skeleton.slots();
        applyAnimation(*from->animation_, from->animationTime(), from->alpha, skeleton);
        const auto oldBones = skeleton.bones();
        const auto oldSlots = skeleton.slots();
        skeleton.bones() = belowBones;
        skeleton.slots() = belowSlots;
        applyAnimation(*cur->animation_, cur->animationTime(), cur->alpha, skeleton);
        auto& bones = skeleton.bones();
        for (size_t i = 0; i < bones.size(); ++i) {
            const Skeleton::Bone& o = oldBones[i];
            Skeleton::Bone& b = bones[i];
            b.x = lerp(o.x, b.x, mix);
            b.y = lerp(o.y, b.y, mix);
            b.rotation = lerp(o.rotation, b.rotation, mix);
            b.scaleX = lerp(o.scaleX, b.scaleX, mix);
            b.scaleY = lerp(o.scaleY, b.scaleY, mix);
        }
        auto& slots = skeleton.slots();
        for (size_t i = 0; i < slots.size(); ++i) {
            // Attachments cannot be blended, so the old one stays until the fade is half done.
            // Name and attachment are copied together to keep them matching.
            if (mix < 0.5f) {
                slots[i].attachmentName = oldSlots[i].attachmentName;
                slots[i].attachment = oldSlots[i].attachment;
            }
            slots[i].color = lerp(oldSlots[i].color, slots[i].color, mix);
        }
    }
    // Done once at the end, after all tracks have written their bone values.
    skeleton.updateWorldTransform();
}

}  // namespace gunline
