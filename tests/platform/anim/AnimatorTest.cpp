// Sprite animator: frames at their rate, states that end and go on, property keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

using namespace gunline;

namespace {

// Steps an engine in eighths of a second and checks which sprite names the animator reports and
// what its property keys do to the transform and the colour. This helper builds a state that shows
// a list of sprites at a given rate and may name the state to follow. Sprite names go through the
// global Animator::output() hook, which the fixture redirects into a list. States are assigned
// after the component is added and take effect in the first frame.
AnimatorState frames(std::string name, std::vector<std::string> sprites, float fps, bool loop,
                     std::string next = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.frames = std::move(sprites);
    s.frameRate = fps;
    s.loop = loop;
    s.next = std::move(next);
    return s;
}

class Animators : public ::testing::Test {
  protected:
    // The hook is shared by all animators and the replacement captures this fixture, so the old
    // one is saved first and put back in the destructor.
    Animators() : saved(Animator::output()) {
        Animator::output().sprite = [this](SceneObject&, const std::string& s) {
            shown.push_back(s);
        };
    }
    ~Animators() override { Animator::output() = saved; }
    void run(float seconds) {
        // The margin absorbs rounding, so 0.625 s makes exactly five frames.
        for (float t = 0; t < seconds - 1e-6f; t += 0.125f) engine.frame(0.125);
    }
    Animator::Output saved;
    Engine engine;
    std::vector<std::string> shown;
};

TEST_F(Animators, FramesAtTheirRateThenTheNextState) {
    SceneObject& coin = engine.createObject("Coin");
    auto& a = coin.addComponent<Animator>();
    // "flash" has two frames at 4 per second and ends after 0.5 s; "spin" goes round in 0.5 s as
    // well, with four frames at 8 per second.
    a.states = {frames("spin", {"c0", "c1", "c2", "c3"}, 8, true),
                frames("flash", {"f0", "f1"}, 4, false, "spin")};
    a.defaultState = "flash";
    run(0.125f);
    EXPECT_EQ(a.currentName(), "flash");
    EXPECT_EQ(a.currentFrame(), "f0");
    run(0.25f);
    EXPECT_EQ(a.currentFrame(), "f1");
    std::vector<std::string> ended;
    // Attached while "flash" shows its last frame, in time to hear it end. "spin" loops and must
    // add nothing to the list.
    a.onStateEnd.add([&](Animator&, const std::string& s) { ended.push_back(s); });
    run(0.25f);  // 0.5 s: flash is over, spin begins
    EXPECT_EQ(ended, (std::vector<std::string>{"flash"}));
    EXPECT_EQ(a.currentName(), "spin");
    EXPECT_EQ(a.currentFrame(), "c1") << "spin began at 0.5 s";
    run(0.625f);  // 0.75 s of spin at 8 frames per second: round once and on to c2
    EXPECT_EQ(a.currentFrame(), "c2");
    // Each sprite is reported when it changes and not once per engine frame: "f0" stays up for two
    // steps but appears a single time.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"f0", "f1", "c0", "c1", "c2", "c3", "c0", "c1", "c2"}));
    // An unknown name is refused and leaves the current state playing.
    EXPECT_FALSE(a.play("bounce"));
    EXPECT_EQ(a.currentName(), "spin");
}

TEST_F(Animators, PropertyKeysMoveTheTransformAndKeepTheFacing) {
    SceneObject& o = engine.createObject("Pickup");
    // A negative x stands for facing left. The scale keys must multiply this sign in, so that 1.5
    // halfway through gives −1.5 on x and 1.5 on y.
    o.transform().setLocalScale({-1, 1, 1});
    auto& a = o.addComponent<Animator>();
    AnimatorState pulse;
    pulse.name = "pulse";
    pulse.loop = false;
    AnimatorCurve scale;
    scale.property = AnimatorCurve::Property::Scale;
    scale.keys.resize(2);
    scale.keys[0].time = 0, scale.keys[0].value = 1;
    scale.keys[1].time = 1, scale.keys[1].value = 2;
    AnimatorCurve y;
    y.property = AnimatorCurve::Property::PositionY;
    // A single key has nothing to move towards and holds its value for the whole state.
    y.keys.resize(1);
    y.keys[0].value = 0.5f;
    pulse.curves = {scale, y};
    a.states = {pulse};
    run(0.5f);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, -1.5f);
    EXPECT_FLOAT_EQ(o.transform().localScale().y, 1.5f);
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, 0.5f);
    // Runs well past the last key at 1 s, so the value must stop at 2 and not grow further.
    run(1.0f);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(o.transform().localScale().y, 2) << "a finished state holds its end";
    a.play("pulse", 0.5f);
    // No frame has run since play, so the call itself must apply the pose at the given start.
    EXPECT_FLOAT_EQ(o.transform().localScale().y, 1.5f);
}

TEST_F(Animators, AlphaKeysReachTheSpriteOfTheObject) {
    SceneObject& o = engine.createObject("Blink");
    auto& sprite = o.addComponent<SpriteRenderer>();
    auto& a = o.addComponent<Animator>();
    AnimatorState blink;
    blink.name = "blink";
    AnimatorCurve alpha;
    alpha.property = AnimatorCurve::Property::Alpha;
    // The first key keeps its defaults, which act as alpha 0 at time 0, so a quarter of the way to
    // 1 gives 0.25.
    alpha.keys.resize(2);
    alpha.keys[1].time = 1;
    alpha.keys[1].value = 1;
    blink.curves = {alpha};
    a.states = {blink};
    run(0.25f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.25f);
}

}  // namespace
