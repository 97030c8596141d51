// Game pads through SDL, with SDL's virtual joysticks standing in for real ones: a pad plugged
// in while the game runs works at once, with the mapping of gamecontrollerdb.txt in the data
// folder; its buttons drive the controls and the menus' pad keys; unplugging it is told (a
// level in play pauses on it).

#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "platform/app/Options.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "play/Controls.h"
#include "scenarios/Scenario.h"

using namespace gunline;

namespace {

class Pads : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0)
            GTEST_SKIP() << "no joystick subsystem: " << SDL_GetError();
        RegisterControls();
        Input::get().reset();
    }
    void TearDown() override {
        stopSdlInput();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
        Input::get().reset();
    }
    /// What the window loop does each frame: every SDL event into Input, then the frame.
    void frame() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) handleSdlEvent(e);
        Input::get().beginFrame();
    }
};

}  // namespace

TEST_F(Pads, APadPluggedInWorksAtOnceWithTheDataFoldersMappingAndItsLossIsTold) {
    // A plain joystick SDL knows no mapping for: the data folder's file makes it a pad, with A
    // and B on its buttons 1 and 0.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 8, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    // Written as gamecontrollerdb.txt writes them: without the name's checksum (bytes 2–3).
    for (int i = 4; i < 8; ++i) guid[i] = '0';
    std::string dir = scenario::tempDir("pads");
    std::ofstream(dir + "/gamecontrollerdb.txt")
        << guid << ",Gunline Test Pad,a:b1,b:b0,x:b2,y:b3,start:b4,dpup:b5,dpleft:b6,dpright:b7,"
        << "leftx:a0,lefty:a1,platform:Linux,\n";
    Options options;
    options.saveDir = dir;
    startSdlInput(options);
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    frame();

    Input& in = Input::get();
    SDL_JoystickSetVirtualButton(joystick, 1, 1);  // the mapping's A
    frame();
    EXPECT_TRUE(in.control(Control::Jump)) << "pad A jumps";
    EXPECT_TRUE(in.getKey(Input::kPadA)) << "and is the menus' A";
    SDL_JoystickSetVirtualButton(joystick, 1, 0);
    SDL_JoystickSetVirtualButton(joystick, 7, 1);  // the D-pad's right
    frame();
    EXPECT_FALSE(in.control(Control::Jump));
    EXPECT_TRUE(in.control(Control::Right));
    EXPECT_TRUE(in.getKey("Pad Right")) << "the menus move with the D-pad";
    SDL_JoystickSetVirtualButton(joystick, 7, 0);
    SDL_JoystickSetVirtualAxis(joystick, 0, -32767);  // the stick hard left
    frame();
    EXPECT_LT(in.axis(), -0.9f);
    EXPECT_FALSE(in.padLost());

    SDL_JoystickClose(joystick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    frame();
    EXPECT_TRUE(in.padLost()) << "unplugging is told for one frame";
    EXPECT_EQ(in.axis(), 0.0f) << "and holds nothing";
    frame();
    EXPECT_FALSE(in.padLost());

    // Plugged in while the game runs: a pad SDL knows works from the next frame.
    int later = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(later, 0) << SDL_GetError();
    frame();
    SDL_Joystick* second = SDL_JoystickOpen(later);
    ASSERT_NE(second, nullptr);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_START, 1);
    frame();
    EXPECT_TRUE(in.control(Control::Pause)) << "its Start pauses";
    SDL_JoystickClose(second);
    SDL_JoystickDetachVirtual(later);
    frame();
}
