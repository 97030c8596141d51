#pragma once
// Input: what the player does this frame — touches (the mouse counts as a touch), keys, game
// pads, and the game's named on-screen controls (left, right, jump, shoot, autoFire, pause),
// which keys, pads, touches on the on-screen buttons and --input scripts all drive.
//
// Positions are screen pixels of the game picture (letterbox excluded), origin bottom-left,
// 1280×720 for the reference picture; Input::screenWidth()/screenHeight() give the size.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace gunline {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;   ///< the mouse is finger -1
    Vec2 position;      ///< picture pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static Input& get();

    // --- touches and mouse -----------------------------------------------------------
    const std::vector<Touch>& touches() const;
    int touchCount() const;

    // --- keys (SDL key names: "A", "Space", "Left", "Return", "Escape", "1"...) --------
    bool getKey(std::string_view name) const;      ///< held
    bool getKeyDown(std::string_view name) const;  ///< pressed this frame
    bool getKeyUp(std::string_view name) const;    ///< released this frame

    // --- the game's on-screen controls -----------------------------------------------
    /// Held state of a named control (keys, pad, script and on-screen button presses).
    bool control(std::string_view name) const;
    bool controlDown(std::string_view name) const;  ///< became held this frame
    bool controlUp(std::string_view name) const;    ///< released this frame
    /// Sets a control from an on-screen button (the UI) or a script.
    void setControl(std::string_view name, bool held);
    /// The horizontal axis −1…1 from keys, pad stick and scripts; the on-screen joystick adds its own.
    float axis() const;
    void setScriptAxis(float value);

    /// Button clicks asked for by path ("Canvas/PauseButton") by scripts; the UI takes them.
    std::vector<std::string> takeClicks();
    void queueClick(std::string path);

    int screenWidth() const;
    int screenHeight() const;
    void setScreenSize(int width, int height);
};

}  // namespace gunline
