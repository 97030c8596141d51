// The pause keys and the pause on focus loss, on a level controller with its pause popup.

#include "play/PauseControl.h"

#include <gtest/gtest.h>

#include "data/GameSettings.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "play/GameController.h"
#include "play/PlayFixture.h"

using namespace gunline;

namespace {

// Puts the pause control on the same object as a level controller whose popup starts switched off.
// Tests drive it with keys, the pad or direct calls, then read the popup and the game clock.
class PauseKeys : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The input state is shared by the whole process, so keys held by an earlier test would
        // otherwise carry over.
        Input::get().reset();
        SceneObject& o = engine.createObject("GameController");
        gc = &o.addComponent<GameController>();
        // The level list, the chosen level and the popup are all set before the two frames below,
        // so they are in place when the components start.
        gc->ListLevel = {{"subst"}};
        DataGameGlobal::IsUserSelectLevel = true;
        DataGameGlobal::IDLevel = 1;
        popup = &engine.createObject("PausePopup");
        popup->setActive(false);
        gc->pausePopup = popup;
        pause = &o.addComponent<PauseControl>();
        frames(2);
    }
    void TearDown() override {
        Input::get().reset();
        // The clock is also shared. A test that ends paused would leave the time scale at 0 for
        // the next one.
        gameClock().setTimeScale(1);
        PlayFixture::TearDown();
    }
    /// One frame with the input system's part done by hand.
    void frame() {
        // This fixture adds no input system to the engine, so the input frame is opened here,
        // before the components update.
        Input::get().beginFrame();
        frames(1);
    }
    // The release gets its own frame, so a second tap of the same key counts as a new press.
    void tapKey(const char* key) {
        Input::get().setKey(key, true);
        frame();
        Input::get().setKey(key, false);
        frame();
    }
    // Both halves matter: a stopped clock without the popup is a freeze that belongs to another
    // screen.
    bool paused() const { return popup->activeSelf() && gameClock().timeScale() == 0; }

    GameController* gc = nullptr;
    SceneObject* popup = nullptr;
    PauseControl* pause = nullptr;
};

TEST_F(PauseKeys, EscapeAndPPauseAndResumeAndThePadsStartDoesToo) {
    tapKey("Escape");
    EXPECT_TRUE(paused());
    tapKey("Escape");
    EXPECT_FALSE(paused());
    EXPECT_EQ(gameClock().timeScale(), 1);
    tapKey("P");
    EXPECT_TRUE(paused());
    Input::get().setPadControl(Input::controlIndex("pause"), true);
    frame();
    Input::get().setPadControl(Input::controlIndex("pause"), false);
    frame();
    EXPECT_FALSE(paused());
}

TEST_F(PauseKeys, TheKeyLeavesAnotherScreensFreezeAlone) {
    gameClock().setTimeScale(0);  // the shop, game over or the completion popup
    tapKey("Escape");
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(gameClock().timeScale(), 0);
}

TEST_F(PauseKeys, LosingFocusPausesUnlessThePlayerTurnedItOff) {
    pause->OnApplicationFocus(false);
    EXPECT_TRUE(paused());
    // Resumes first, otherwise the last check would still see the pause from the first focus loss.
    tapKey("Escape");
    GameSettings::SetSwitch(GameSettings::KeyPauseOnFocusLoss, false);
    pause->OnApplicationFocus(false);
    EXPECT_FALSE(paused());
}

}  // namespace

TEST_F(PauseKeys, UnpluggingAPadPausesALevelInPlay) {
    Input::get().notePadLost();
    frame();
    EXPECT_TRUE(paused());
    // If losing a pad toggled the pause, this second loss would resume the level.
    Input::get().notePadLost();
    frame();
    EXPECT_TRUE(paused()) << "a second pad lost while paused does not resume";
}
