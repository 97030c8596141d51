#pragma once
// Animator: named states of sprite frames and simple property keys, played by name (coin
// flashes, blinking pickups, spinning projectiles). A state shows its frames at its frame rate
// and applies its property curves to the object; a state that does not loop holds its end, or
// goes on to its `next` state.
//
// Properties of the transform (local position, rotation, scale) are applied here. Sprite
// frames and alpha go through `Animator::output`, which by default sets the sprite and the
// alpha of the object's SpriteRenderer; callers may also listen on onFrame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

struct AnimatorKey : Record {
    float time = 0;  ///< seconds into the state
    float value = 0;
    void describe(FieldVisitor& f) override {
        GUNLINE_FIELD(f, time);
        GUNLINE_FIELD(f, value);
    }
};

struct AnimatorCurve : Record {
    enum class Property { PositionX, PositionY, Rotation, Scale, ScaleX, ScaleY, Alpha };
    Property property = Property::Alpha;
    std::vector<AnimatorKey> keys;  ///< by time; linear between keys
    void describe(FieldVisitor& f) override;
    float sample(float time) const;
};

struct AnimatorState : Record {
    std::string name;
    std::vector<std::string> frames;  ///< sprite names, shown in turn
    float frameRate = 12;             ///< frames per second
    bool loop = true;
    std::string next;  ///< played when a non-looping state ends; empty: hold
    std::vector<AnimatorCurve> curves;
    void describe(FieldVisitor& f) override;
    /// Seconds of one play: the frames' or the last key's, whichever is longer.
    float length() const;
};

class Animator : public Behaviour {
    GUNLINE_COMPONENT(Animator)
  public:
    std::vector<AnimatorState> states;
    std::string defaultState;   ///< played when it starts; empty: the first state
    float speed = 1;            ///< playback speed
    bool unscaledTime = false;  ///< runs on real time

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    /// Plays a state from `normalizedTime` (0…1 of its length). False if there is no such state.
    bool play(std::string_view state, float normalizedTime = 0);
    const AnimatorState* current() const { return current_; }
    const std::string& currentName() const;
    /// Fraction of the current play (beyond 1 for a looping state that went round).
    float normalizedTime() const;
    /// True while the current state is still moving (a looping one always is).
    bool isPlaying() const;
    int frameIndex() const { return frame_; }
    /// The sprite shown now, or empty.
    const std::string& currentFrame() const;

    /// Advances by dt seconds (before speed).
    void advance(float dt);

    /// Where frames and alpha go, for every animator (tests may redirect it).
    struct Output {
        std::function<void(SceneObject&, const std::string& sprite)> sprite;
        std::function<void(SceneObject&, float alpha)> alpha;
    };
    static Output& output();

    /// Called with the new sprite name whenever the frame changes.
    CallbackList<Animator&, const std::string&> onFrame;
    /// Called when a non-looping state reaches its end.
    CallbackList<Animator&, const std::string&> onStateEnd;

  private:
    void show();

    const AnimatorState* current_ = nullptr;
    float time_ = 0;
    int frame_ = -1;
    bool ended_ = false;
};

}  // namespace gunline
