// The on-screen controls fade out for a keyboard or pad player and come back at a touch.

#include "play/TouchControls.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "play/PlayFixture.h"

using namespace gunline;

namespace {

// Runs the touch controls on simulated input and reads back their opacity as keys, pad buttons and
// touches come and go. Each step goes through frame(), which begins an input frame and then runs
// the engine once. Input is shared by the whole process, so it is reset on both sides of a test to
// keep a held key from leaking into the next.
class OnScreenControls : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Input::get().reset();
        weapon = &engine.createObject("DefaultGun");
        controls = &engine.createObject("Controls").addComponent<TouchControls>();
        // The weapon buttons are a separate object, not a child of the controls, so they fade only
        // because they are listed here.
        controls->moreControls = {weapon};
        frame();
    }
    void TearDown() override {
        Input::get().reset();
        PlayFixture::TearDown();
    }
    void frame() {
        Input::get().beginFrame();
        frames(1);
    }
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so 2.9 s gives 174 frames even if the product
        // falls slightly short.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
    }
    void tapKey(const char* key) {
        Input::get().setKey(key, true);
        frame();
        Input::get().setKey(key, false);
        frame();
    }
    float alphaOf(SceneObject& o) { return CanvasGroup::alphaFor(o); }

    TouchControls* controls = nullptr;
    SceneObject* weapon = nullptr;
};

TEST_F(OnScreenControls, KeyboardPlayFadesThemOutAndATouchBringsThemBack) {
    EXPECT_EQ(alphaOf(controls->object()), 1);
    seconds(10);
    EXPECT_EQ(alphaOf(controls->object()), 1) << "no keys, no fading";

    Input::get().setKey("D", true);  // running right on the keyboard
    seconds(2.9);
    EXPECT_EQ(alphaOf(controls->object()), 1);
    // 2.9 + 0.5 = 3.4 s of play, just past the 3.3 s that the wait and the fade take together.
    seconds(0.5);
    EXPECT_EQ(alphaOf(controls->object()), 0) << "gone after 3 s and a 0.3 s fade";
    EXPECT_EQ(alphaOf(*weapon), 0) << "the weapon buttons go with them";
    // A pad press counts as play without touch, so it must not bring the controls back.
    tapKey("Pad A");
    EXPECT_EQ(alphaOf(controls->object()), 0);

    Input::get().touchDown(0, {100, 100});
    // A single frame has to be enough: there is a fade on the way out but none on the way in.
    frame();
    EXPECT_EQ(alphaOf(controls->object()), 1) << "back at once";
    EXPECT_EQ(alphaOf(*weapon), 1);
    Input::get().touchUp(0, {100, 100});
    seconds(2);
    EXPECT_EQ(alphaOf(controls->object()), 1) << "a key held from before is not new play";
    tapKey("Space");
    seconds(3.5);
    EXPECT_EQ(alphaOf(controls->object()), 0);
}

}  // namespace
