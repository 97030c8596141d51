// Delayed sequences, scheduled calls and the game clock.

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace gunline;

namespace {

// Runs coroutines that write each step with its game time to a log, while the fixture advances the
// engine in 1/60 s frames, so waits can be checked by counting frames. Starting a routine runs it
// up to its first wait; the scheduler resumes it during later frames. Scheduled calls are tested
// on the same behaviour, Clock and Random on their own without an engine.
class Sequencer : public Behaviour {
    GUNLINE_COMPONENT(Sequencer)
  public:
    std::vector<std::pair<std::string, double>> log;  // step, game time

    // From the start, the steps fall on frame 90 (1.5 s), frame 91, and frame 121, 0.5 s later.
    // The outer routine goes on in the same frame in which Nested() ends.
    Routine Timeline() {
        mark("begin");
        co_await wait(1.5);
        mark("after 1.5");
        co_await nextFrame();
        mark("next frame");
        co_await Nested();
        mark("after nested");
    }
    Routine Nested() {
        co_await wait(0.5);
        mark("nested");
    }
    Routine RealTime(double s) {
        co_await waitRealtime(s);
        mark("real");
    }
    Routine GameTime(double s) {
        co_await wait(s);
        mark("game");
    }
    // Never ends by itself, so it has to be stopped. It waits before it marks, so a routine
    // stopped right after its start leaves no tick.
    Routine Forever() {
        for (;;) {
            co_await nextFrame();
            mark("tick");
        }
    }
    void mark(std::string what) { log.emplace_back(std::move(what), gameClock().time()); }
    int count(const std::string& what) const {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](auto& e) { return e.first == what; }));
    }
};

class Routines : public ::testing::Test {
  protected:
    Engine engine;
    // Declared after engine, because members are built in that order and this one needs the
    // engine.
    Sequencer& seq = engine.createObject("S").addComponent<Sequencer>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
};

TEST_F(Routines, ATimelineReadsTopToBottom) {
    seq.startRoutine(seq.Timeline());
    ASSERT_EQ(seq.log.size(), 1u) << "runs at once up to its first wait";
    frames(89);
    EXPECT_EQ(seq.log.size(), 1u);
    frames(1);  // 90 frames = 1.5 s
    ASSERT_EQ(seq.log.size(), 2u);
    EXPECT_NEAR(seq.log[1].second, 1.5, 1e-6);
    frames(1);
    EXPECT_EQ(seq.log.back().first, "next frame");
    frames(30);
    EXPECT_EQ(seq.log.back().first, "after nested");
    // Finished routines, the nested one included, are gone from the scheduler.
    EXPECT_EQ(engine.scheduler().liveRoutines(), 0u);
}

TEST_F(Routines, DeactivatingStopsSequencesButDisablingDoesNot) {
    SceneObject& parent = engine.createObject("Parent");
    seq.transform().setParent(&parent.transform());
    seq.startRoutine(seq.Forever());
    seq.setEnabled(false);
    frames(3);
    EXPECT_EQ(seq.count("tick"), 3) << "a disabled behaviour's sequences go on";
    seq.setEnabled(true);
    parent.setActive(false);
    frames(3);
    parent.setActive(true);
    frames(3);
    // The three ticks come from the disabled phase; reactivating the parent does not restart the
    // routine.
    EXPECT_EQ(seq.count("tick"), 3) << "deactivating the parent ended the sequence";
}

TEST_F(Routines, StopOneOrAll) {
    RoutineId a = seq.startRoutine(seq.Forever());
    seq.startRoutine(seq.GameTime(0.1));
    seq.stopRoutine(a);
    frames(10);
    EXPECT_EQ(seq.count("tick"), 0);
    // Stopping by id leaves the other routine alone: its 0.1 s are over after 6 of the 10 frames.
    EXPECT_EQ(seq.count("game"), 1);
    seq.startRoutine(seq.Forever());
    seq.startRoutine(seq.Forever());
    seq.stopAllRoutines();
    frames(2);
    EXPECT_EQ(seq.count("tick"), 0);
}

TEST_F(Routines, TimeScaleAgainstGameAndRealTimeWaits) {
    engine.clock().setTimeScale(0.1f);
    seq.startRoutine(seq.RealTime(4.8));
    seq.startRoutine(seq.GameTime(0.2));
    // 287 frames are 4.783 real seconds, one frame short of the wait.
    frames(287);
    EXPECT_EQ(seq.count("real"), 0);
    frames(1);  // 288 frames = 4.8 real seconds
    EXPECT_EQ(seq.count("real"), 1);
    EXPECT_EQ(seq.count("game"), 1) << "0.2 game seconds pass in 2 real seconds at 0.1";

    engine.clock().setTimeScale(0);
    double frozen = engine.clock().time();
    seq.startRoutine(seq.GameTime(0.01));
    seq.startRoutine(seq.RealTime(0.5));
    // One real second passes, enough for the 0.5 s wait. The counts carry on from above, so "real"
    // goes to 2 and "game" stays at 1.
    frames(60);
    EXPECT_EQ(seq.count("game"), 1) << "game-time waits stay frozen at time scale 0";
    EXPECT_EQ(seq.count("real"), 2);
    EXPECT_EQ(engine.clock().time(), frozen);
}

TEST_F(Routines, ScheduledCallsRepeatWithoutDriftAndCancel) {
    int calls = 0;
    // The first number is the delay, the second the interval between repeats; without an interval
    // the call runs once.
    InvokeId id = seq.invoke([&] { ++calls; }, 0.5f, 0.25f);
    frames(30);  // 0.5 s
    EXPECT_EQ(calls, 1);
    frames(60);  // 1.5 s: 0.75, 1.0, 1.25, 1.5
    EXPECT_EQ(calls, 5);
    seq.cancelInvoke(id);
    frames(60);
    EXPECT_EQ(calls, 5);

    int once = 0;
    seq.invoke([&] { ++once; }, 1.2f);
    // Switching back on does not bring the call back: its 1.2 s would be over after 72 of the 120
    // frames.
    seq.object().setActive(false);
    seq.object().setActive(true);
    frames(120);
    EXPECT_EQ(once, 0) << "deactivation cancels scheduled calls";
}

TEST(Clock, PhysicsStepsPerFrameAt60Hz) {
    Clock c;
    int steps = 0;
    // Time that does not fill a step carries over to the next frame; if it were dropped, no 1/60 s
    // frame would ever reach a 0.02 s step.
    for (int f = 0; f < 60; ++f) {
        c.beginFrame(1.0 / 60.0);
        while (c.takeFixedStep()) ++steps;
    }
    EXPECT_EQ(steps, 50) << "one second of 0.02 s steps";

    c.setTimeScale(0);
    c.beginFrame(1.0 / 60.0);
    EXPECT_FALSE(c.takeFixedStep());

    Clock stalled;
    stalled.beginFrame(5.0);  // a long stall is capped
    int capped = 0;
    while (stalled.takeFixedStep()) ++capped;
    // Five seconds would be 250 steps; the cap lets 16 through, 0.32 s of physics.
    EXPECT_EQ(capped, 16);
}

TEST(RandomGenerator, RangesAndReplay) {
    // The same seed gives the same numbers as long as both make the same calls in the same order,
    // so b also draws the float that is not compared.
    Random a(42), b(42);
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.range(0, 3);
        EXPECT_EQ(v, b.range(0, 3));
        EXPECT_GE(v, 0);
        // The upper bound is left out for integers but allowed for floats. sawMax makes sure that
        // 2, the largest integer possible, does come up.
        EXPECT_LT(v, 3);
        float f = a.range(-1.0f, 1.0f);
        b.range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        sawMax |= v == 2;
    }
    EXPECT_TRUE(sawMax);
    // An empty integer range gives its lower bound.
    EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
