// Tweens: eases, loops, relative moves, sequences, time bases and the end of a tween's target.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/Tweens.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

using namespace gunline;

namespace {

// googletest builds a new fixture for each test, so clock, objects and running tweens never carry
// over from one test to the next.
class Tweening : public ::testing::Test {
  protected:
    Tweening() { engine.addSystem(tweens); }
    /// Frames of 1/8 s: exact in binary, so times add up without drift.
    void run(float seconds, double frame = 0.125) {
        // The margin keeps rounding from adding a frame at the end: run(0.5f) is four frames of
        // 1/8 s. The frame length is real time, so a test that changes the time scale sees less or
        // no game time pass.
        for (double t = 0; t < seconds - 1e-9; t += frame) engine.frame(frame);
    }
    // Each call creates another object, even under the same name, so a test can take several
    // targets that start from fresh transforms.
    Transform& object(const char* name = "T") { return engine.createObject(name).transform(); }

    Engine engine;
    TweenSystem tweens;
};

TEST(Ease, EachEaseAtStartMiddleAndEnd) {
    // The in-out form of the back ease uses a larger overshoot, 1.525 times the plain one.
    const float s = kBackOvershoot, s2 = s * 1.525f;
    struct Row {
        Ease ease;
        // The expected value at the middle of the ease. OutQuad, for example, gives 1 - 0.5² =
        // 0.75, and OutExpo gives 1 - 2^(-10 · 0.5) = 0.96875.
        float half;
    } rows[] = {
        {Ease::Linear, 0.5f},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},
        {Ease::OutBack, 0.25f * (-(s + 1) * 0.5f + s) + 1},  // u = −½: u²((s+1)u + s) + 1
        {Ease::InBack, 0.25f * ((s + 1) * 0.5f - s)},
        {Ease::InOutBack, 0.5f * ((s2 + 1) - s2)},  // the halves meet at u = 1
        {Ease::OutExpo, 1 - std::pow(2.0f, -5.0f)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(easeName(r.ease));
        EXPECT_FLOAT_EQ(evaluate(r.ease, 0), 0);
        EXPECT_NEAR(evaluate(r.ease, 0.5f), r.half, 1e-6);
        // The end must be exactly 1, or a target would stop short of its goal. The plain OutExpo
        // formula gives only 1 - 2^-10, about 0.999, at this point, which would fail here.
        EXPECT_FLOAT_EQ(evaluate(r.ease, 1), 1);
        // Each name must lead back to the same ease; an unknown name gives an empty optional.
        EXPECT_EQ(easeFromName(easeName(r.ease)), r.ease);
    }
    EXPECT_LT(evaluate(Ease::InBack, 0.2f), 0) << "InBack pulls back first";
    EXPECT_GT(evaluate(Ease::OutBack, 0.8f), 1) << "OutBack overshoots";
    EXPECT_FALSE(easeFromName("OutBounce").has_value());
}

TEST_F(Tweening, DefaultEaseIsOutQuadAndCompletionFiresOnce) {
    Transform& t = object();
    int completed = 0;
    // The reference is used only before the first frames, because the system forgets the tween
    // once it has finished.
    Tween& tw = tween::moveX(t, 4, 1).onComplete([&] { ++completed; });
    EXPECT_EQ(tw.ease(), Ease::OutQuad);
    run(0.5f);
    EXPECT_FLOAT_EQ(t.position().x, 4 * 0.75f);
    // This runs half a second past the end: the value must stay at 4 and the callback must not
    // fire again.
    run(1.0f);
    EXPECT_FLOAT_EQ(t.position().x, 4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.activeCount(), 0u) << "a finished tween is forgotten";
}

TEST_F(Tweening, LoopsOfEachKind) {
    // A linear move of x from 0 to 2 in 1 s, three cycles, looked at during and after.
    struct Row {
        LoopType type;
        // Expected x at 1.5 s, at 2.5 s and after the end. Incremental adds the whole move for
        // each finished cycle, so 1.5 s gives 2 + 1 = 3 and 2.5 s gives 4 + 1 = 5.
        float at1_5, at2_5, atEnd;
    } rows[] = {
        {LoopType::Restart, 1, 1, 2},
        {LoopType::Yoyo, 1, 1, 2},         // 0→2, 2→0, 0→2
        {LoopType::Incremental, 3, 5, 6},  // 0→2, 2→4, 4→6
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        // A new object for each row keeps the end position of one loop type from becoming the
        // start of the next.
        Transform& t = object();
        int steps = 0, completed = 0;
        tween::moveX(t, 2, 1)
            .setEase(Ease::Linear)
            .setLoops(3, r.type)
            .onStepComplete([&] { ++steps; })
            .onComplete([&] { ++completed; });
        run(1.5f);
        EXPECT_FLOAT_EQ(t.position().x, r.at1_5);
        EXPECT_EQ(steps, 1);
        run(1.0f);
        EXPECT_FLOAT_EQ(t.position().x, r.at2_5);
        // This brings the total to 4.5 s, past the end at 3 s. The last cycle counts as a step as
        // well as firing the completion, and no tween is left holding references to this row's
        // counters.
        run(2.0f);
        EXPECT_FLOAT_EQ(t.position().x, r.atEnd);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completed, 1);
    }
    // Yoyo backward half: at 1.25 s the value is on its way back.
    Transform& y = object();
    // Half-way through a cycle Yoyo and Restart give the same value, so the rows above cannot tell
    // them apart. At 1.25 s they differ: Yoyo is at 2 - 0.5 = 1.5, where Restart would be at 0.5.
    tween::moveX(y, 2, 1).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
    run(1.25f);
    EXPECT_FLOAT_EQ(y.position().x, 1.5f);
}

TEST_F(Tweening, YoyoForeverNeverCompletesAndKeepsItsRhythm) {
    Transform& t = object();
    bool completed = false;
    int steps = 0;
    // A loop count of -1 means endless. A cycle of 0.5 s holds 32 frames of 1/64 s, so 100 s make
    // 200 cycles, each reported by one step callback.
    tween::localMoveY(t, 1, 0.5f)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Yoyo)
        .onStepComplete([&] { ++steps; })
        .onComplete([&] { completed = true; });
    // 1/60 s frames for 100 s: leftover frame time carries into the next cycle.
    run(100.0f, 1.0 / 64);
    EXPECT_FALSE(completed);
    EXPECT_EQ(steps, 200);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-3)
        << "an even number of half-second cycles ends at the start";
    // A quarter second is half of the next upward cycle, so y is at 0.5.
    run(0.25f, 1.0 / 64);
    EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-3);
    EXPECT_EQ(tweens.activeCount(&t), 1u);
}

TEST_F(Tweening, RelativeMovesStartFromWhereTheTargetIsWhenTheyStart) {
    Transform& t = object();
    t.setLocalPosition({1, 2, 0});
    // The start value is read when the delay ends and not when the tween is made, so the goal
    // becomes 10 + 3 = 13 and not 1 + 3 = 4.
    tween::localMoveX(t, 3, 1).setEase(Ease::Linear).setRelative().setDelay(0.5f);
    // The value changes during the delay; the move starts from there.
    t.setLocalPosition({10, 2, 0});
    run(0.5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 10);
    run(1.0f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 13);

    Transform& r = object();
    r.setLocalEulerAngles({0, 0, 30});
    // FastBeyond360 takes the angle as it is given, so a whole turn backwards is possible. The
    // angles are read back without being wrapped, as -150 and then -330.
    tween::localRotate(r, {0, 0, -360}, 1, RotateMode::FastBeyond360)
        .setRelative()
        .setEase(Ease::Linear);
    run(0.5f);
    EXPECT_FLOAT_EQ(r.localEulerAngles().z, 30 - 180);
    run(0.5f);
    EXPECT_FLOAT_EQ(r.localEulerAngles().z, 30 - 360);
}

// From 170 to -170 the short way is +20 degrees, half of which gives 180. The other mode goes the
// numeric way of -340 degrees, half of which gives 0.
TEST_F(Tweening, RotationTakesTheShortWayUnlessToldOtherwise) {
    Transform& a = object();
    Transform& b = object();
    a.setLocalEulerAngles({0, 0, 170});
    b.setLocalEulerAngles({0, 0, 170});
    tween::localRotate(a, {0, 0, -170}, 1).setEase(Ease::Linear);
    tween::localRotate(b, {0, 0, -170}, 1, RotateMode::FastBeyond360).setEase(Ease::Linear);
    run(0.5f);
    EXPECT_FLOAT_EQ(a.localEulerAngles().z, 180) << "through 180, 20 degrees in all";
    EXPECT_FLOAT_EQ(b.localEulerAngles().z, 0) << "through 0, 340 degrees in all";

    // Incremental loops keep turning: one more `angle` each cycle.
    Transform& arm = object();
    tween::localRotate(arm, {0, 0, 90}, 1, RotateMode::FastBeyond360)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Incremental);
    // Three and a half cycles of 90 degrees make 315.
    run(3.5f);
    EXPECT_FLOAT_EQ(arm.localEulerAngles().z, 315);
}

TEST_F(Tweening, JumpAndPath) {
    Transform& t = object();
    // The arguments after the goal are the height, the number of hops and the duration. Each of
    // the two hops lasts 0.5 s, so the first is at its top at 0.25 s while x has covered a quarter
    // of 4.
    tween::jump(t, {4, 0, 0}, 3, 2, 1).setEase(Ease::Linear);
    run(0.25f);
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_FLOAT_EQ(t.position().y, 3) << "top of the first hop";
    run(0.25f);
    EXPECT_NEAR(t.position().y, 0, 1e-5) << "landing between hops";
    run(0.5f);
    EXPECT_EQ(t.position(), (Vec3{4, 0, 0}));

    Transform& p = object();
    const Vec3 pts[] = {{2, 0, 0}, {2, 2, 0}};
    // The path begins at the current position, the origin, which is not among the points. Its
    // length is 2 + 2 = 4, so after 1.5 of 2 s it has covered 3: all of the first leg and 1 of the
    // second.
    tween::path(p, pts, 2).setEase(Ease::Linear);
    run(1.5f);
    EXPECT_NEAR(p.position().x, 2, 1e-5);
    EXPECT_NEAR(p.position().y, 1, 1e-5) << "even speed: three quarters of the length";
}

TEST_F(Tweening, SequenceWithCallbacksRunsItsTimeline) {
    Transform& t = object();
    std::vector<std::string> log;
    // Times in this sequence: both moves from 0 to 1, a callback at 1, a gap until 1.5, then the
    // scale from 1.5 to 2. join starts with the tween appended before it, while insertCallback
    // takes a time counted from the start and leaves the length alone.
    Sequence& s = tween::sequence();
    s.append(tween::localMoveX(t, 2, 1).setEase(Ease::Linear).onComplete([&] {
        log.push_back("moved");
    }));
    s.join(tween::localMoveY(t, 1, 1).setEase(Ease::Linear));
    s.appendCallback([&] { log.push_back("at 1"); });
    s.appendInterval(0.5f);
    s.append(tween::scale(t, 2, 0.5f).setEase(Ease::Linear));
    s.insertCallback(0.25f, [&] { log.push_back("at 0.25"); });
    s.onComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.duration(), 2);
    EXPECT_EQ(tweens.activeCount(), 1u) << "the tweens belong to the sequence";

    run(0.5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1);
    EXPECT_FLOAT_EQ(t.localPosition().y, 0.5f);
    // At 1.75 s the scale is half-way from 1 to 2.
    run(1.25f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
    run(0.25f);
    // "moved" and "at 1" fall on the same moment, so their order matters: the tween's completion
    // comes before the callback appended after it.
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.25", "moved", "at 1", "done"}));
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(Tweening, LoopingSequenceOfThereAndBackWithAFirstDelay) {
    // Out by +2 then back by −2 (relative), forever, after a delay that is not repeated.
    Transform& t = object();
    Sequence& s = tween::sequence();
    s.append(tween::localMoveX(t, 2, 1).setRelative().setEase(Ease::Linear));
    // The second move starts from where the first one ended, so it goes from 2 back to 0 and a
    // cycle leaves no offset behind.
    s.append(tween::localMoveX(t, -2, 1).setRelative().setEase(Ease::Linear));
    s.setLoops(-1, LoopType::Restart).setDelay(1);
    int cycles = 0;
    s.onStepComplete([&] { ++cycles; });
    run(1.5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1);
    run(0.75f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.5f) << "on the way back";
    // Less the delay of 1 s, 5.5 s have been played: two cycles of 2 s and 1.5 s of the third,
    // where x is 2 - 1 = 1. A delay repeated in each cycle would have left x at 0 here.
    run(4.25f);  // 6.5 s: two whole cycles, then half-way back again
    EXPECT_EQ(cycles, 2);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1);
}

TEST_F(Tweening, RealTimeTweenGoesOnAtTimeScaleZero) {
    Transform& game = object("game");
    Transform& real = object("real");
    tween::localMoveX(game, 1, 1).setEase(Ease::Linear);
    bool done = false;
    // Callbacks and time base are set on the same chain; setRealtime makes this tween ignore the
    // time scale, also when the scale is changed after its creation.
    tween::localMoveX(real, 1, 1).setEase(Ease::Linear).setRealtime().onComplete([&] {
        done = true;
    });
    engine.clock().setTimeScale(0);
    run(1.0f);
    EXPECT_FLOAT_EQ(game.localPosition().x, 0) << "game time is frozen";
    EXPECT_FLOAT_EQ(real.localPosition().x, 1);
    EXPECT_TRUE(done);
    // At half speed one real second is 0.5 s of game time, and the frozen tween goes on from 0.
    engine.clock().setTimeScale(0.5f);
    run(1.0f);
    EXPECT_FLOAT_EQ(game.localPosition().x, 0.5f);
}

// A tween whose target is destroyed is dropped without completing, so cleanup that must always
// happen cannot rely on onComplete.
TEST_F(Tweening, DestroyedTargetEndsQuietly) {
    SceneObject& o = engine.createObject("Bomb");
    bool completed = false;
    int updates = 0;
    tween::moveY(o.transform(), 5, 1).onComplete([&] { completed = true; }).onUpdate([&] {
        ++updates;
    });
    run(0.25f);
    engine.destroy(o);
    run(2.0f);
    EXPECT_FALSE(completed);
    // Two frames run before the object is destroyed; the bound leaves room for one more update but
    // not for the tween running on.
    EXPECT_LE(updates, 3);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(Tweening, KillPauseAndRestartByTarget) {
    Transform& t = object();
    int completed = 0;
    tween::localMoveX(t, 4, 1).setEase(Ease::Linear).onComplete([&] { ++completed; });
    Tween& other = tween::localMoveY(t, 4, 1).setEase(Ease::Linear);
    run(0.25f);
    // pause and kill return how many tweens of the target they affected. The half second spent
    // paused does not count, so x goes on from 1 and is at 2 after another quarter second.
    EXPECT_EQ(tween::pause(&t), 2);
    run(0.5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1);
    tween::play(&t);
    run(0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2);
    // restart puts the value back at once, without waiting for a frame.
    other.restart();
    EXPECT_FLOAT_EQ(t.localPosition().y, 0);
    // With true, kill moves each tween to its end and also fires its completion callback, which is
    // why the counter is 1 afterwards.
    EXPECT_EQ(tween::kill(&t, true), 2) << "both are killed, jumping to their ends";
    EXPECT_FLOAT_EQ(t.localPosition().x, 4);
    EXPECT_EQ(completed, 1);
    run(0.25f);
    EXPECT_EQ(tweens.activeCount(), 0u);
    // Nothing is left to kill, which gives 0 and no error.
    EXPECT_EQ(tween::kill(&t), 0);
}

/// A component with its colour and camera size as plain fields.
class Lamp : public Behaviour {
    GUNLINE_COMPONENT(Lamp)
  public:
    // The colour and fade tweens work on this member although the class is neither a renderer nor
    // a sprite, so its name and type must stay as they are.
    Color color = Color::white();
    // Likewise for tween::orthoSize; the starting value of 5 is what makes the half-way size 6 in
    // the test.
    float orthographicSize = 5;
};

TEST_F(Tweening, ColourAlphaAndCameraSizeOfComponents) {
    Lamp& lamp = engine.createObject("Lamp").addComponent<Lamp>();
    tween::color(lamp, {0, 0, 1, 1}, 1).setEase(Ease::Linear);
    run(0.5f);
    EXPECT_EQ(lamp.color, (Color{0.5f, 0.5f, 1, 1}));
    // Without the second argument kill stops the tween where it is. The colour stays at (0.5, 0.5,
    // 1), and nothing but the fade changes it afterwards.
    tween::kill(&lamp);
    tween::fade(lamp, 0, 1).setEase(Ease::Linear);
    tween::orthoSize(lamp, 7, 1).setEase(Ease::Linear);
    run(0.5f);
    EXPECT_EQ(lamp.color, (Color{0.5f, 0.5f, 1, 0.5f})) << "a fade leaves the colour as it is";
    EXPECT_FLOAT_EQ(lamp.orthographicSize, 6);

    // The engine's own renderers and camera.
    SceneObject& o = engine.createObject("Seen");
    auto& sprite = o.addComponent<SpriteRenderer>();
    auto& camera = o.addComponent<Camera>();
    tween::fade(sprite, 0, 1).setEase(Ease::Linear);
    tween::orthoSize(camera, 3, 1).setEase(Ease::Linear);
    run(0.5f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
    // Half-way between the camera's initial size of 5 and 3.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4);
}

// The second tween is created while the first is completing, that is, inside the system's own
// update. It must survive that and start from there: a quarter second later it is half-way from 1
// to 0.
TEST_F(Tweening, CallbacksMayStartNewTweens) {
    // A chain: each move starts the next from its completion, as the stage intro does.
    Transform& t = object();
    tween::localMoveX(t, 1, 0.5f).setEase(Ease::Linear).onComplete([&] {
        tween::localMoveX(t, 0, 0.5f).setEase(Ease::Linear);
    });
    run(0.5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1);
    run(0.25f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.5f);
}

/// A timeline as the stage intro writes one: from its first Update, a tween, then a wait
/// begun in the tween's completion, then a tween begun by the routine; each step's game time.
class Timeline : public Behaviour {
    GUNLINE_COMPONENT(Timeline)
  public:
    // Game times of the steps; -1 means that the step has not been reached, so a step that never
    // happens makes its difference in the test wrong.
    double started = -1, tweenDone = -1, waitDone = -1, secondTweenDone = -1;
    void Update() override {
        // Update runs in each frame, but the timeline may be started only once.
        if (started >= 0) return;
        started = gameClock().time();
        tween::localMoveX(transform(), 1, 0.5f).onComplete([this] {
            tweenDone = gameClock().time();
            startRoutine(afterTween());
        });
    }
    Routine afterTween() {
        // The wait is in game time and is counted from the frame in which the tween completed.
        co_await wait(0.75);
        waitDone = gameClock().time();
        tween::localMoveX(transform(), 0, 0.25f).onComplete([this] {
            secondTweenDone = gameClock().time();
        });
    }
};

TEST_F(Tweening, ATimelineOfTweensAndWaitsKeepsEveryStepToTheFrame) {
    auto& line = engine.createObject("Line").addComponent<Timeline>();
    run(3);
    ASSERT_GE(line.started, 0);
    // The three lengths are exact multiples of the 1/8 s frame, so they can be compared without
    // tolerance. A single frame lost when one step hands over to the next would show as 0.625
    // instead of 0.5.
    EXPECT_DOUBLE_EQ(line.tweenDone - line.started, 0.5) << "a tween made in an Update";
    EXPECT_DOUBLE_EQ(line.waitDone - line.tweenDone, 0.75) << "a wait begun in its completion";
    EXPECT_DOUBLE_EQ(line.secondTweenDone - line.waitDone, 0.25) << "a tween made in a routine";
}

}  // namespace
