#pragma once
// Input: what the player does this frame — touches (the mouse counts as a touch), keys, game
// pads, and the game's named on-screen controls (left, right, jump, shoot, autoFire, pause),
// which keys, pads, touches on the on-screen buttons and --input scripts all drive.
//
// Positions are screen pixels of the game picture (letterbox excluded), origin bottom-left,
// 1280×720 for the reference picture; Input::screenWidth()/screenHeight() give the size.
//
// Frames: the platform feeds changes (setKey, touchDown, ...) as they happen; beginFrame(),
// called by the input system at the start of every engine frame, turns what arrived since the
// last frame into this frame's states. A key pressed and released between two frames is seen
// as down and up in the same frame (and not held), so no tap is ever lost. Changes made during
// a frame (an on-screen button's setControl) take effect at the next frame.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace gunline {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  ///< the mouse is finger -1
    Vec2 position;     ///< picture pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

/// One change of input, as --input scripts and --record files hold it (one JSON line each).
struct InputEvent {
    enum class Kind { Axis, Press, Release, Key, Click };
    double t = 0;  ///< real seconds since start
    Kind kind = Kind::Axis;
    std::string name;   ///< control (press/release), key name (key) or object path (click)
    float value = 0;    ///< axis −1…1
    bool down = false;  ///< key
    bool operator==(const InputEvent&) const = default;
};

class Input {
  public:
    /// The game's named controls, in the order of kControlNames.
    static constexpr int kControlCount = 6;
    static constexpr std::array<std::string_view, kControlCount> kControlNames = {
        "left", "right", "jump", "shoot", "autoFire", "pause"};
    /// The control's index, or -1 for a name that is not a control.
    static int controlIndex(std::string_view name);

    static Input& get();

    // --- touches and mouse -----------------------------------------------------------
    const std::vector<Touch>& touches() const;
    int touchCount() const;

    // --- keys (SDL key names: "A", "Space", "Left", "Return", "Escape", "1"...) --------
    // Names compare without regard to case. A pad's buttons are keys too, named "Pad A",
    // "Pad B", "Pad X", "Pad Y" and "Pad Start" (any pad), besides the controls they drive.
    static constexpr std::string_view kPadA = "Pad A";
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
    /// The horizontal axis −1…1 from keys, pad stick and scripts; the on-screen joystick adds its
    /// own. It is the analog part (stick and script) plus right minus left, clamped.
    float axis() const;
    void setScriptAxis(float value);

    /// Button clicks asked for by path ("Canvas/PauseButton") by scripts; the UI takes them.
    std::vector<std::string> takeClicks();
    void queueClick(std::string path);
    /// The UI reports a click made with a pointer, so that --record keeps it.
    void noteClick(std::string path);

    int screenWidth() const;
    int screenHeight() const;
    void setScreenSize(int width, int height);

    // --- what the platform feeds in (SDL events, tests) --------------------------------
    void setKey(std::string_view name, bool down);
    /// A control held by any game pad button bound to it.
    void setPadControl(int control, bool held);
    /// The pads' horizontal stick, dead zone already applied.
    void setPadAxis(float value);
    void touchDown(int fingerId, Vec2 position);
    void touchMove(int fingerId, Vec2 position);
    void touchUp(int fingerId, Vec2 position);
    /// Ends every touch (focus lost): each is reported once as Canceled.
    void cancelTouches();
    /// Lets go of every key (focus lost: the key-up events will not come).
    void releaseKeys();

    /// Makes what arrived since the last frame this frame's state (the input system calls it).
    void beginFrame();
    /// The changes beginFrame() took in, as a recording writes them (t left 0): key edges,
    /// edges of controls not made by keys, and the analog axis. Clicks come from takeNotedClicks().
    const std::vector<InputEvent>& frameChanges() const { return changes_; }
    /// Clicks queued or noted since the last call (for the recording).
    std::vector<std::string> takeNotedClicks();

    /// Forgets every state and binding change (tests, a new run).
    void reset();

    /// Keys bound to each control; extra bindings can be added (a settings screen).
    void bindKey(std::string_view key, int control);

  private:
    Input();

    /// Held, down and up of one button across frames; press/release arrive as set().
    struct Edge {
        bool raw = false, held = false, down = false, up = false, pendDown = false, pendUp = false;
        void set(bool v) {
            if (v == raw) return;
            raw = v;
            (v ? pendDown : pendUp) = true;
        }
        void commit() {
            held = raw;
            down = pendDown;
            up = pendUp;
            pendDown = pendUp = false;
        }
    };
    struct Control {
        bool keys = false, pad = false, set = false;
        Edge state;  ///< any source
        Edge other;  ///< pad and set only (what a recording writes as press/release)
    };
    struct RawTouch {
        Vec2 position;
        bool began = false, moved = false, ended = false, canceled = false;
    };

    const Edge* key(std::string_view name) const;
    const Control* findControl(std::string_view name) const;
    void updateControl(Control& c);
    static void appendEdgeChanges(const Edge& e, std::vector<InputEvent>& out, InputEvent base,
                                  bool asControl);

    std::map<std::string, Edge, std::less<>> keys_;             ///< by lower-case name
    std::map<std::string, std::string, std::less<>> keyNames_;  ///< lower-case → as first given
    std::multimap<std::string, int, std::less<>> bindings_;     ///< lower-case key → control
    std::array<Control, kControlCount> controls_{};
    float scriptAxis_ = 0, padAxis_ = 0;
    float analog_ = 0, lastAnalog_ = 0, axis_ = 0;
    std::map<int, RawTouch> rawTouches_;
    std::vector<Touch> touches_;
    std::vector<std::string> clicks_;
    std::vector<std::string> notedClicks_;
    std::vector<InputEvent> changes_;
    int screenWidth_ = 1280, screenHeight_ = 720;
};

}  // namespace gunline
