/*
 * Plays named states made of sprite frames and property curves on a scene object. play selects a
 * state and shows it at once; Update then feeds clock time to advance, which moves time_, handles
 * the end of a one-shot state and its follower, and calls show to write the result. Transform
 * values are set directly, while sprites and alpha go through the shared output functions.
 * current_ points into states, so that vector must not be changed in a way that moves its elements
 * while a state is current.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Animator);

void AnimatorCurve::describe(FieldVisitor& f) {
    // The numbers must match the order of the Property enum; reordering it would bind these names
    // to other properties.
    GUNLINE_ENUM_FIELD(f, property,
                       {{"PositionX", 0},
                        {"PositionY", 1},
                        {"Rotation", 2},
                        {"Scale", 3},
                        {"ScaleX", 4},
                        {"ScaleY", 5},
                        {"Alpha", 6}});
    GUNLINE_FIELD(f, keys);
}

// Holds the first and last values outside the keys and returns 0 without keys. Between them it is
// linear: keys 10 at time 1 and 20 at time 3 give 12.5 at time 1.5.
float AnimatorCurve::sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const AnimatorKey& a = keys[i];
        const AnimatorKey& b = keys[i + 1];
        if (time < b.time)
            return lerp(a.value, b.value,
                        b.time > a.time ? (time - a.time) / (b.time - a.time) : 1);
    }
    return keys.back().value;
}

void AnimatorState::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, name);
    GUNLINE_FIELD(f, frames);
    GUNLINE_FIELD(f, frameRate);
    GUNLINE_FIELD(f, loop);
    GUNLINE_FIELD(f, next);
    GUNLINE_FIELD(f, curves);
}

// Six frames at 12 per second last 0.5 seconds, but a curve ending at 0.8 makes the length 0.8. A
// frame rate of 0 or less adds no time.
float AnimatorState::length() const {
    float l = frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0;
    for (const AnimatorCurve& c : curves)
        if (!c.keys.empty()) l = std::max(l, c.keys.back().time);
    return l;
}

void Animator::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, states);
    GUNLINE_FIELD(f, defaultState);
    GUNLINE_FIELD(f, speed);
    GUNLINE_FIELD(f, unscaledTime);
}

Animator::Output& Animator::output() {
    // One set of functions serves all animators; the defaults do nothing on an object without a
    // SpriteRenderer.
    static Output o{[](SceneObject& obj, const std::string& sprite) {
                        if (auto* r = obj.getComponent<SpriteRenderer>()) r->setSprite(sprite);
                    },
                    [](SceneObject& obj, float alpha) {
                        if (auto* r = obj.getComponent<SpriteRenderer>()) r->color.a = alpha;
                    }};
    return o;
}

void Animator::Start() {
    // A state chosen by play before Start is kept.
    if (current_ || states.empty()) return;
    play(defaultState.empty() ? states.front().name : defaultState);
}

void Animator::Update() {
    const Clock& c = gameClock();
    advance(unscaledTime ? c.unscaledDeltaTime() : c.deltaTime());
}

bool Animator::play(std::string_view name, float normalizedTime) {
    auto it = std::find_if(states.begin(), states.end(),
                           [&](const AnimatorState& s) { return s.name == name; });
    if (it == states.end()) {
        Log::warn(object().name(), ": animator has no state \"", name, "\"");
        return false;
    }
    current_ = &*it;
    time_ = std::max(0.0f, normalizedTime) * current_->length();
    // No frame counts as shown yet, so show sends the sprite and calls onFrame even if the index
    // is the same as before.
    frame_ = -1;
    ended_ = false;
    show();
    return true;
}

const std::string& Animator::currentName() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

float Animator::normalizedTime() const {
    if (!current_) return 0;
    float l = current_->length();
    // A state without length counts as fully played.
    return l > 0 ? time_ / l : 1;
}

bool Animator::isPlaying() const {
    return current_ && !ended_;
}

const std::string& Animator::currentFrame() const {
    static const std::string none;
    if (!current_ || frame_ < 0 || frame_ >= static_cast<int>(current_->frames.size())) return none;
    return current_->frames[static_cast<size_t>(frame_)];
}

void Animator::advance(float dt) {
    if (!current_ || ended_) return;
    time_ += dt * speed;
    const float l = current_->length();
    if (!current_->loop && time_ >= l) {
        // Converted back to unscaled seconds, as advance multiplies by speed again: at speed 2,
        // time 0.6 in a length of 0.5 leaves 0.05.
        const float over = speed > 0 ? (time_ - l) / speed : 0;  // handed on to the next state
        // Clamped before show, so the final frame and curve values are applied even when a long
        // step jumps past them.
        time_ = l;
        show();
        ended_ = true;
        // Copies, because a handler of onStateEnd may play another state or edit this one.
        const std::string name = current_->name;
        const std::string next = current_->next;
        onStateEnd(*this, name);
        // Goes on to the next state only if the handler left things alone. A different name means
        // it played another state; a cleared ended_ means it restarted this one.
        if (!next.empty() && current_ && current_->name == name && ended_ && play(next) && over > 0)
            advance(over);
        return;
    }
    show();
}

// Writes the state at time_ to the object and needs current_ to be set. A loop wraps here only, so
// time_ itself keeps growing and normalizedTime can pass 1.
void Animator::show() {
    const AnimatorState& s = *current_;
    const float l = s.length();
    const float t = (s.loop && l > 0) ? std::fmod(time_, l) : time_;

    if (!s.frames.empty()) {
        int n = static_cast<int>(s.frames.size());
        // Six frames at 12 per second give index 6 at time 0.5, which is limited to 5. The same
        // limit holds the last frame while a longer curve plays on.
        int f = std::min(static_cast<int>(std::floor(t * s.frameRate)), n - 1);
        if (f != frame_) {
            frame_ = f;
            const std::string& sprite = s.frames[static_cast<size_t>(f)];
            if (output().sprite) output().sprite(object(), sprite);
            onFrame(*this, sprite);
        }
    }
    Transform& tr = object().transform();
    for (const AnimatorCurve& c : s.curves) {
        const float v = c.sample(t);
        // Read again for each curve, so that a ScaleY curve keeps what a ScaleX curve has just
        // set.
        Vec3 p = tr.localPosition(), sc = tr.localScale(), r = tr.localEulerAngles();
        switch (c.property) {
            case AnimatorCurve::Property::PositionX:
                tr.setLocalPosition({v, p.y, p.z});
                break;
            case AnimatorCurve::Property::PositionY:
                tr.setLocalPosition({p.x, v, p.z});
                break;
            case AnimatorCurve::Property::Rotation:
                tr.setLocalEulerAngles({r.x, r.y, v});
                break;
            // The sign of x is the facing: scale keys keep it.
            case AnimatorCurve::Property::Scale:
                // A value of 1.5 on an object with x scale -1 gives -1.5 in x and 1.5 in y.
                tr.setLocalScale({std::copysign(v, sc.x), v, sc.z});
                break;
            case AnimatorCurve::Property::ScaleX:
                tr.setLocalScale({std::copysign(v, sc.x), sc.y, sc.z});
                break;
            case AnimatorCurve::Property::ScaleY:
                tr.setLocalScale({sc.x, v, sc.z});
                break;
            case AnimatorCurve::Property::Alpha:
                if (output().alpha) output().alpha(object(), v);
                break;
        }
    }
}

}  // namespace gunline
