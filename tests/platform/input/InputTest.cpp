// Per-frame key, control, axis and touch states, as behaviours see them across frames.

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"

using namespace gunline;

namespace {

class InputStates : public ::testing::Test {
  protected:
    // Input is shared by the whole process, so it is reset on both sides of each test.
    void SetUp() override { in.reset(); }
    void TearDown() override { in.reset(); }
    Input& in = Input::get();
    struct Seen {
        // The order matters to the brace lists below: held, down, up. A key that was just pressed
        // is {true, true, false}.
        bool held, down, up;
        bool operator==(const Seen&) const = default;
    };
    Seen key(const char* k) const { return {in.getKey(k), in.getKeyDown(k), in.getKeyUp(k)}; }
    Seen control(const char* c) const {
        return {in.control(c), in.controlDown(c), in.controlUp(c)};
    }
};

TEST_F(InputStates, KeyEdgesLastOneFrameAndNamesIgnoreCase) {
    // Setters only queue a change; beginFrame turns what has gathered into the states and edges of
    // the new frame.
    in.setKey("D", true);
    EXPECT_EQ(key("D"), (Seen{false, false, false})) << "nothing changes before the frame begins";
    in.beginFrame();
    EXPECT_EQ(key("d"), (Seen{true, true, false}));
    in.beginFrame();
    EXPECT_EQ(key("D"), (Seen{true, false, false}));
    in.setKey("D", false);
    in.beginFrame();
    EXPECT_EQ(key("D"), (Seen{false, false, true}));
    in.beginFrame();
    EXPECT_EQ(key("D"), (Seen{false, false, false}));
}

// Both edges must survive although the key is already free when the frame begins; otherwise a tap
// shorter than a frame would be lost.
TEST_F(InputStates, TapBetweenTwoFramesIsSeenDownAndUpInOneFrame) {
    in.setKey("Space", true);
    in.setKey("Space", false);
    in.beginFrame();
    EXPECT_EQ(key("Space"), (Seen{false, true, true}));
    EXPECT_EQ(control("shoot"), (Seen{false, true, true}));
    in.beginFrame();
    // The tap's edges are gone one frame later, and jump, which Space is not bound to, shows
    // nothing.
    EXPECT_EQ(control("jump"), (Seen{false, false, false}));
}

TEST_F(InputStates, ControlIsHeldWhileAnySourceHoldsIt) {
    // Two keys and an on-screen button for one control: it goes up only when the last one lets go.
    in.setKey("Right", true);
    in.beginFrame();
    in.setKey("D", true);
    in.setControl("right", true);
    in.beginFrame();
    // The control was already held by the Right key, so two more sources joining make no second
    // down edge.
    EXPECT_EQ(control("right"), (Seen{true, false, false}));
    in.setKey("Right", false);
    in.setKey("D", false);
    in.beginFrame();
    // Both keys are free, but the on-screen source still holds the control, so there is no up edge
    // yet.
    EXPECT_EQ(control("right"), (Seen{true, false, false}));
    in.setControl("right", false);
    in.beginFrame();
    EXPECT_EQ(control("right"), (Seen{false, false, true}));
}

TEST_F(InputStates, DefaultBindings) {
    struct Row {
        const char* key;
        const char* control;
    };
    for (Row r : {Row{"A", "left"},
                  {"Left", "left"},
                  {"D", "right"},
                  {"Right", "right"},
                  {"W", "jump"},
                  {"Up", "jump"},
                  {"Space", "shoot"},
                  {"J", "shoot"},
                  {"L", "autoFire"},
                  {"Escape", "pause"},
                  {"P", "pause"}}) {
        in.setKey(r.key, true);
        in.beginFrame();
        EXPECT_TRUE(in.controlDown(r.control)) << r.key;
        // Each key is released before the next row, because some rows share a control: with A
        // still held, Left would give no new down edge for "left".
        in.setKey(r.key, false);
        in.beginFrame();
        EXPECT_TRUE(in.controlUp(r.control)) << r.key;
    }
    EXPECT_EQ(Input::controlIndex("nonsense"), -1);
#ifdef NDEBUG
    // With NDEBUG the assertion is compiled out, and an unknown control simply reads as not held.
    EXPECT_FALSE(in.control("nonsense"));
#else
    // Without NDEBUG the same call ends the process with this message, so a misspelt name shows up
    // at once.
    EXPECT_DEATH((void)in.control("nonsense"), "unknown control \"nonsense\"");
#endif
}

TEST_F(InputStates, AxisAddsAnalogAndButtonsAndClamps) {
    in.setScriptAxis(0.4f);
    in.beginFrame();
    EXPECT_FLOAT_EQ(in.axis(), 0.4f);
    in.setKey("A", true);
    in.beginFrame();
    // The left button counts as -1 and is added to the script's 0.4, giving -0.6.
    EXPECT_FLOAT_EQ(in.axis(), -0.6f);
    in.setPadAxis(-0.9f);
    in.beginFrame();
    // The sum would be 0.4 - 0.9 - 1 = -1.5, so the clamp at -1 is what shows.
    EXPECT_FLOAT_EQ(in.axis(), -1.0f);
    in.setKey("A", false);
    in.setKey("D", true);
    // Both analog parts go back to 0 so that only the buttons remain in the sum.
    in.setPadAxis(0);
    in.setScriptAxis(0);
    in.beginFrame();
    EXPECT_FLOAT_EQ(in.axis(), 1.0f);
    in.setKey("A", true);
    in.beginFrame();
    EXPECT_FLOAT_EQ(in.axis(), 0.0f) << "left and right together cancel";
}

TEST_F(InputStates, TouchPhasesAcrossFrames) {
    in.touchDown(-1, {10, 20});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].fingerId, -1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.touchMove(-1, {30, 20});
    in.beginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[0].position, (Vec2{30, 20}));
    in.touchUp(-1, {31, 20});
    in.beginFrame();
    // An ended touch is still listed for one frame, so that behaviours can see the Ended phase,
    // and is gone in the next.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// Finger 0 goes down and up before one frame. That frame shows Began, and the end has to wait for
// the next. The cancel arrives in between, so the waiting end is reported as Canceled, just like
// finger 1, which is still down.
TEST_F(InputStates, QuickTouchBeginsThenEndsAndCancelEndsEveryTouch) {
    in.touchDown(0, {1, 1});
    in.touchUp(0, {1, 1});
    in.touchDown(1, {5, 5});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.cancelTouches();
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Canceled);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// The second call is empty without a new frame between them: taking the clicks is what removes
// them.
TEST_F(InputStates, ClicksAreTakenOnce) {
    in.queueClick("Canvas/PauseButton");
    EXPECT_EQ(in.takeClicks(), std::vector<std::string>{"Canvas/PauseButton"});
    EXPECT_TRUE(in.takeClicks().empty());
}

// The D key also holds "right" and moves the axis, but only the key is listed, since a replay of
// the key brings those back. Jump was set directly, so its press and release need their own
// entries, and the axis entry holds the script's 0.5, not the sum.
TEST_F(InputStates, ChangesForTheRecordingSkipWhatKeysExplain) {
    in.setKey("D", true);
    in.setControl("jump", true);
    in.setControl("jump", false);
    in.setScriptAxis(0.5f);
    in.beginFrame();
    using K = InputEvent::Kind;
    std::vector<InputEvent> want = {{0, K::Key, "D", 0, true},
                                    {0, K::Press, "jump", 0, false},
                                    {0, K::Release, "jump", 0, false},
                                    {0, K::Axis, "", 0.5f, false}};
    EXPECT_EQ(in.frameChanges(), want);
    in.beginFrame();
    EXPECT_TRUE(in.frameChanges().empty());
}

// The travel outside the dead zone is stretched to the full range, so there is no jump at its
// edge: 0.625 with a zone of 0.25 gives (0.625 - 0.25) / 0.75 = 0.5. The negative end reaches one
// unit further than the positive one but still gives -1.
TEST(SdlInputMapping, StickDeadZone) {
    EXPECT_EQ(applyDeadZone(0, 0.25f), 0.0f);
    EXPECT_EQ(applyDeadZone(8000, 0.25f), 0.0f);  // inside a quarter of the travel
    EXPECT_FLOAT_EQ(applyDeadZone(32767, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(applyDeadZone(-32768, 0.25f), -1.0f);
    EXPECT_NEAR(applyDeadZone(static_cast<int>(0.625f * 32767), 0.25f), 0.5f, 1e-4f);
}

TEST(SdlInputMapping, MouseToPicturePixelsFlipsYAndRemovesLetterbox) {
    Input& in = Input::get();
    in.reset();
    // A 1280×720 picture at half size inside a 640×480 window with 60-pixel bars above and below.
    setPictureMapping(0, 60, 0.5f, 480);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 320;
    e.button.y = 420;  // the picture's bottom edge
    handleSdlEvent(e);
    e.type = SDL_MOUSEBUTTONUP;
    handleSdlEvent(e);
    // Press and release both came before this frame, yet they make one touch, not two.
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].position, (Vec2{640, 0}));
    // The mapping is shared state, so it goes back to a plain one with scale 1 and no bars for the
    // tests that follow.
    setPictureMapping(0, 0, 1, 720);
    in.reset();
}

TEST(SdlInputMapping, KeyEventsUseSdlKeyNamesAndIgnoreRepeats) {
    Input& in = Input::get();
    in.reset();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    handleSdlEvent(e);
    in.beginFrame();
    EXPECT_TRUE(in.getKeyDown("Space"));
    // SDL sets repeat on the key-down events it sends while a key stays held. Such an event must
    // make no second down edge, yet the key and its control still count as held.
    e.key.repeat = 1;
    handleSdlEvent(e);
    in.beginFrame();
    EXPECT_FALSE(in.getKeyDown("Space"));
    EXPECT_TRUE(in.control("shoot"));
    in.reset();
}

}  // namespace
