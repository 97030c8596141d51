// Animation state: completion per loop, replaced entries, events, queues with delays, mixes,
// frozen poses and callbacks that start other animations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"

using namespace gunline;

namespace {

// Plays the animations of one test skeleton on track 0 and checks which callbacks fire, in what
// order, and what pose results. The skeleton data is loaded once and shared by all tests.
// setAnimation and addAnimation hand out an entry that the test can still adjust and listen to,
// update then moves time on and fires callbacks, and apply writes the pose into the skeleton. The
// last two tests look at the callback list alone: its keys, and changes made while it is being
// called.
std::shared_ptr<const SkeletonData> soldier() {
    static auto d =
        SkeletonData::loadFile(GUNLINE_TEST_FIXTURES "/skeletons/soldier.json", "soldier");
    return d;
}

class States : public ::testing::Test {
  protected:
    States() : state(soldier()), skeleton(soldier()) {}

    /// Steps of 1/8 s (exact in binary), posing after each like the engine does.
    void run(float seconds, float step = 0.125f) {
        // The small margin keeps a rounding error from adding a step: 0.625 s gives exactly five
        // steps of 0.125.
        for (float t = 0; t < seconds - 1e-6f; t += step) {
            state.update(step);
            state.apply(skeleton);
        }
    }
    /// Records every callback of an entry as "name:kind".
    void record(TrackEntry* e) {
        // An unknown animation name gives a null entry, which would otherwise be dereferenced on
        // the next line.
        ASSERT_NE(e, nullptr);
        // Each handler keeps its own copy of the name, because the handlers are called long after
        // this function has returned.
        std::string n = e->name();
        e->onStart.add([this, n](TrackEntry&) { log.push_back(n + ":start"); });
        e->onComplete.add([this, n](TrackEntry&) { log.push_back(n + ":complete"); });
        e->onEnd.add([this, n](TrackEntry&) { log.push_back(n + ":end"); });
        e->onEvent.add([this, n](TrackEntry&, const Event& ev) {
            log.push_back(n + ":" + ev.name() + "@" + std::to_string(ev.intValue));
        });
    }
    float armRotation() const { return skeleton.findBone("arm")->rotation; }

    AnimationState state;
    Skeleton skeleton;
    std::vector<std::string> log;
};

TEST_F(States, CompletionFiresOncePerLoopAndOnceForASinglePlay) {
    TrackEntry* idle = state.setAnimation(0, "idle", true);
    int idleDone = 0;
    idle->onComplete.add([&](TrackEntry&) { ++idleDone; });
    // The loop lasts 1 s, so it completes at 1, 2 and 3 s, and the replacement below catches it
    // halfway through the fourth round.
    run(3.5f);
    EXPECT_EQ(idleDone, 3);
    EXPECT_EQ(idle->completions(), 3);

    TrackEntry* die = state.setAnimation(0, "die", false);
    int dieDone = 0;
    die->onComplete.add([&](TrackEntry&) { ++dieDone; });
    run(3.0f);
    EXPECT_EQ(dieDone, 1);
    EXPECT_FLOAT_EQ(skeleton.findBone("body")->rotation, 90) << "a single play holds its last pose";
    EXPECT_EQ(idleDone, 3) << "the replaced looping entry completes no more";
}

TEST_F(States, ReplacedEntryNeverCompletes) {
    TrackEntry* shoot = state.setAnimation(0, "shoot", false);
    // Attaching handlers after setAnimation is early enough to hear the start, because that is
    // fired by the next update and not by the call itself.
    record(shoot);
    run(0.25f);
    record(state.setAnimation(0, "idle", true));
    run(1.0f);
    // The cut at 0.25 s falls before the second shot, so neither "shoot@2" nor a completion
    // appears. Idle's step event sits at the start of its loop and therefore comes again right
    // after its completion.
    EXPECT_EQ(log,
              (std::vector<std::string>{"shoot:start", "shoot:shoot@1", "shoot:end", "idle:start",
                                        "idle:step@0", "idle:complete", "idle:step@0"}));

    // Replaced in the same update that would have ended it: the handler of an earlier callback
    // starts another animation, and the rest of the old entry's callbacks are dropped.
    log.clear();
    TrackEntry* again = state.setAnimation(0, "shoot", false);
    again->mixDuration = 0;
    record(again);
    // Runs after the recording handler, which was added first, so the shot is still logged before
    // the entry is replaced.
    again->onEvent.add([this](TrackEntry&, const Event&) { state.setAnimation(0, "die", false); },
                       {this, "cut"});
    // One second would carry the 0.5 s animation past its second shot and its end. Both are
    // missing from the log because the first shot's handler has already replaced the entry. "die"
    // has no recorder and leaves no trace.
    state.update(1.0f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"idle:end", "shoot:start", "shoot:shoot@1", "shoot:end"}));
}

TEST_F(States, EveryEventCrossedInOneLongFrameFiresInOrder) {
    record(state.setAnimation(0, "shoot", true));
    // At 0.5 s a round this is two rounds and 0.2 s, which is just enough to pass the first shot a
    // third time.
    state.update(1.2f);  // through the whole animation twice and a little more
    EXPECT_EQ(log, (std::vector<std::string>{"shoot:start", "shoot:shoot@1", "shoot:shoot@2",
                                             "shoot:complete", "shoot:shoot@1", "shoot:shoot@2",
                                             "shoot:complete", "shoot:shoot@1"}));
}

TEST_F(States, QueuedAnimationStartsItsDelayAfterTheCurrentOneEnds) {
    TrackEntry* shoot = state.setAnimation(0, "shoot", false);
    record(shoot);
    TrackEntry* idle = state.addAnimation(0, "idle", true, 0.25f);
    record(idle);
    // Without a mix the old pose does not blend into the new one.
    idle->mixDuration = 0;
    EXPECT_EQ(shoot->next(), idle);
    // The queued entry is due at 0.5 + 0.25 = 0.75 s. This stops before it, and the next run ends
    // at 0.875 s, which leaves idle with 0.125 s on its clock.
    run(0.625f);
    EXPECT_EQ(state.current(0), shoot) << "0.5 s of shooting, then 0.25 s of waiting";
    EXPECT_FLOAT_EQ(armRotation(), 90) << "the finished pose holds while the queued one waits";
    run(0.25f);
    EXPECT_EQ(state.current(0), idle);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.125f) << "the frame's time past the start is handed on";
    EXPECT_EQ(log, (std::vector<std::string>{"shoot:start", "shoot:shoot@1", "shoot:shoot@2",
                                             "shoot:complete", "shoot:end", "idle:start",
                                             "idle:step@0"}));

    // After a looping entry, the queued one waits for the end of the cycle in progress.
    TrackEntry* die = state.addAnimation(0, "die", false, 0);
    die->mixDuration = 0;
    // Idle stands at 0.125 s, so its round ends in 0.875 s. After 0.75 s it must still be playing,
    // and after 1 s the queued entry has taken over.
    run(0.75f);
    EXPECT_EQ(state.current(0), idle);
    run(0.25f);
    EXPECT_EQ(state.current(0), die);
}

TEST_F(States, DelayedSetHoldsThePreviousAnimationUntilItStarts) {
    state.setAnimation(0, "shoot", true)->mixDuration = 0;
    run(0.25f);
    TrackEntry* die = state.setAnimation(0, "die", false);
    die->mixDuration = 0;
    // The delay can still be set here because the entry does not start before an update reaches
    // it.
    die->delay = 0.5f;
    record(die);
    run(0.25f);
    EXPECT_FALSE(die->started());
    EXPECT_FLOAT_EQ(armRotation(), 90 + 0) << "shoot goes on underneath (at 0.5 s: back to 0)";
    run(0.375f);
    EXPECT_TRUE(die->started());
    EXPECT_EQ(log.front(), "die:start");
    // 0.25 + 0.375 = 0.625 s have passed since the call, less the delay of 0.5.
    EXPECT_FLOAT_EQ(die->trackTime(), 0.125f);
}

TEST_F(States, FrozenPoseShowsAFractionAndFiresNothing) {
    TrackEntry* appear = state.setAnimation(0, "appear", false);
    // With a time scale of 0, updates leave the track time where setTrackTime puts it, so five
    // seconds of running show the pose at a quarter of the animation throughout.
    appear->timeScale = 0;
    appear->setTrackTime(0.25f * appear->animationDuration());
    appear->mixDuration = 0;
    record(appear);
    run(5.0f);
    EXPECT_FLOAT_EQ(skeleton.findBone("root")->y, -1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"appear:start"}));
    EXPECT_FLOAT_EQ(skeleton.findBone("arm")->scaleX, 1) << "stepped key holds until the next";
    // Moving the time and releasing the scale lets the same entry play on, past the key that sets
    // the arm's scale to 2.
    appear->setTrackTime(1.0f);
    appear->timeScale = 1;
    run(0.5f);
    EXPECT_FLOAT_EQ(skeleton.findBone("arm")->scaleX, 2);
}

TEST_F(States, MixBlendsFromTheReplacedPose) {
    state.setAnimation(0, "die", false)->mixDuration = 0;
    run(1.0f);
    EXPECT_FLOAT_EQ(skeleton.findBone("body")->rotation, 90);
    TrackEntry* idle = state.setAnimation(0, "idle", true);
    EXPECT_FLOAT_EQ(idle->mixDuration, 0.2f) << "the skeleton's default mix";
    // Changed before the first update, so the whole blend uses it. Halfway through, 90 and 0 mix
    // to 45; at 0.5 s the old entry is dropped and mixingFrom is null.
    idle->mixDuration = 0.5f;
    run(0.25f);
    EXPECT_NEAR(skeleton.findBone("body")->rotation, 45, 1e-4);
    run(0.25f);
    EXPECT_FLOAT_EQ(skeleton.findBone("body")->rotation, 0);
    EXPECT_EQ(idle->mixingFrom(), nullptr);
}

TEST_F(States, CallbacksMayStartAnimationsAndStateListenersHearAll) {
    // A boss loop: each attack's completion starts the next.
    int attacks = 0, started = 0;
    state.onStart.add([&](TrackEntry&) { ++started; });
    // The handler refers to itself by reference, and the copies in the entries do so too, so this
    // variable must live for as long as updates can complete an attack.
    std::function<void(TrackEntry&)> next = [&](TrackEntry&) {
        ++attacks;
        if (TrackEntry* e = state.setAnimation(0, "shoot", false)) e->onComplete.add(next);
    };
    state.setAnimation(0, "shoot", false)->onComplete.add(next);
    run(2.0f);
    // Each attack takes 0.5 s, so completions fall at 0.5, 1, 1.5 and 2 s. The last of them sets a
    // fifth attack, whose start is not counted until another update runs.
    EXPECT_EQ(attacks, 4);
    EXPECT_EQ(started, 4) << "the attack set by the last completion starts with the next update";
    run(0.125f);
    EXPECT_EQ(started, 5);
}

TEST_F(States, UnknownAnimationIsNullAndClearEndsEverything) {
    EXPECT_EQ(state.setAnimation(0, "sh00t", false), nullptr);
    EXPECT_EQ(state.addAnimation(0, "sh00t", false, 0), nullptr);
    record(state.setAnimation(0, "idle", true));
    state.addAnimation(0, "die", false, 0);
    run(0.25f);
    // Drops the playing entry together with the queued one. Idle still gets its end callback, and
    // the queue does not move up into the empty track.
    state.clearTracks();
    state.update(0.125f);
    EXPECT_EQ(state.current(0), nullptr);
    EXPECT_EQ(log.back(), "idle:end");
}

TEST(Callbacks, KeyedHandlerIsAttachedOnce) {
    struct Boss {
        int done = 0;
        void OnDone(TrackEntry&) { ++done; }
    } boss;
    CallbackList<TrackEntry&> list;
    // The object and the method together form the key, so the handler can be removed without
    // keeping a handle, and adding it twice still leaves one.
    list.add(&boss, &Boss::OnDone);
    list.remove(&boss, &Boss::OnDone);
    list.add(&boss, &Boss::OnDone);
    list.add(&boss, &Boss::OnDone);
    int plain = 0;
    // Lambdas cannot be compared, so an explicit key of object and name lets the second add be
    // recognised as the same handler.
    list.add([&](TrackEntry&) { ++plain; }, {&boss, "plain"});
    list.add([&](TrackEntry&) { ++plain; }, {&boss, "plain"});
    EXPECT_EQ(list.size(), 2u);
    // Built by hand from the animation, as the list only needs an argument to pass on and no
    // running state.
    TrackEntry e(*soldier()->findAnimation("idle"), 0, true);
    list(e);
    EXPECT_EQ(boss.done, 1);
    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(list.remove(&boss, &Boss::OnDone));
    EXPECT_FALSE(list.contains({&boss, "missing"}));
}

TEST(Callbacks, ChangesDuringACallCountFromTheNextAndNestedCallsSeeTheirOwnList) {
    struct Boss {
        int a = 0, b = 0;
        void A(TrackEntry&) { ++a; }
        void B(TrackEntry&) { ++b; }
    } boss;
    CallbackList<TrackEntry&> list;
    std::vector<std::string> log;
    int depth = 0;
    list.add(&boss, &Boss::A);
    list.add(&boss, &Boss::B);  // another method of the same object is another handler
    list.add(
        [&](TrackEntry& e) {
            log.push_back("first@" + std::to_string(depth));
            // A has already run in the outer call, so the removal first shows in the nested one.
            list.remove(&boss, &Boss::A);
            // Added again on each call, but the key keeps it in the list once.
            list.add([&](TrackEntry&) { log.push_back("added"); }, {&boss, "added"});
            // The counter lets only the first call recurse; without it the handler would call
            // itself endlessly.
            if (depth++ == 0) list(e);  // a handler calling its own list
        },
        {&boss, "first"});
    TrackEntry e(*soldier()->findAnimation("idle"), 0, true);
    list(e);
    // The outer call ran all three it began with; the nested one ran the list as it was then.
    EXPECT_EQ(boss.a, 1);
    // B runs in the outer and in the nested call. The nested call sees B, "first" and "added",
    // while the outer one ends with "first", so "added" is logged once.
    EXPECT_EQ(boss.b, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"first@0", "first@1", "added"}));
    log.clear();
    list(e);
    EXPECT_EQ(boss.a, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first@2", "added"}));
}

}  // namespace
