#pragma once
// Input: what the player does this frame — touches (the mouse counts as a touch), keys, game
// pads, and the game's controls, which keys, pads, touches on the on-screen buttons and --input
// scripts all drive. The game defines its controls (defineControls: their names, the two that
// make the horizontal axis, the default keys and pad buttons); code asks for them by the game's
// enumeration, and names are read only where scripts, recordings and scene data hold them. A
// name that is no control is an error where it is read and, in a debug build, where code uses
// it.
//
// Positions are screen pixels of the game picture (letterbox excluded), origin bottom-left,
// 1280×720 for the reference picture; Input::screenWidth()/screenHeight() give the size.
//
// Frames: the platform feeds changes (setKey, touchDown, ...) as they happen; beginFrame(),
// called by the input system at the start of every engine frame, turns what arrived since the
// last frame into this frame's states. A key pressed and released between two frames is seen
// as down and up in the same frame (and not held), so no tap is ever lost. Changes made during
// a frame (an on-screen button's setControl) take effect at the next frame.

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

/// A game pad's buttons, in the order of SDL's game controller buttons.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight
};

/// What the game's controls are: their names (the control's number is its place here), the
/// two that make the horizontal axis, and the keys and pad buttons bound to them by default.
struct ControlSet {
    std::vector<std::string> names;
    int axisNegative = -1, axisPositive = -1;  ///< held, they push the axis to −1 / +1
    std::vector<std::pair<std::string, int>> keys;
    std::vector<std::pair<PadButton, int>> padButtons;
};

class Input {
  public:
    /// Defines the game's controls (at start-up, before anything reads input); forgets every
    /// state.
    static void defineControls(ControlSet set);
    static int controlCount();
    /// The control's number, or -1 for a name that is not a control.
    static int controlIndex(std::string_view name);
    /// The control's name ("jump"), or empty for a number that is none.
    static const std::string& controlName(int control);
    /// The pad buttons bound to the controls (the platform reads them).
    static const std::vector<std::pair<PadButton, int>>& padButtons();

    static Input& get();

    // --- touches and mouse -----------------------------------------------------------
    const std::vector<Touch>& touches() const;
    int touchCount() const;

    // --- keys (SDL key names: "A", "Space", "Left", "Return", "Escape", "1"...) --------
    // Names compare without regard to case. A pad's buttons are keys too, named "Pad A",
    // "Pad B", "Pad X", "Pad Y", "Pad Start" and "Pad Up", "Pad Down", "Pad Left", "Pad Right"
    // for the D-pad (any pad), besides the controls they drive.
    static constexpr std::string_view kPadA = "Pad A";
    bool getKey(std::string_view name) const;      ///< held
    bool getKeyDown(std::string_view name) const;  ///< pressed this frame
    bool getKeyUp(std::string_view name) const;    ///< released this frame

    // --- the game's controls -----------------------------------------------------------
    /// Held state of a control (keys, pad, script and on-screen button presses), by the
    /// game's enumeration or number; a number that is no control is never held.
    bool control(int c) const;
    bool controlDown(int c) const;  ///< became held this frame
    bool controlUp(int c) const;    ///< released this frame
    /// Sets a control from an on-screen button (the UI), a script or the bot.
    void setControl(int c, bool held);
    template <class E>
    requires std::is_enum_v<E>
    bool control(E c) const { return control(static_cast<int>(c)); }
    template <class E>
    requires std::is_enum_v<E>
    bool controlDown(E c) const { return controlDown(static_cast<int>(c)); }
    template <class E>
    requires std::is_enum_v<E>
    bool controlUp(E c) const { return controlUp(static_cast<int>(c)); }
    template <class E>
    requires std::is_enum_v<E>
    void setControl(E c, bool held) { setControl(static_cast<int>(c), held); }
    /// The same by name (scripts, scene data); a debug build stops at a name that is no
    /// control.
    bool control(std::string_view name) const { return control(checkedIndex(name)); }
    bool controlDown(std::string_view name) const { return controlDown(checkedIndex(name)); }
    bool controlUp(std::string_view name) const { return controlUp(checkedIndex(name)); }
    void setControl(std::string_view name, bool held) { setControl(checkedIndex(name), held); }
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
    /// A game pad was unplugged (the platform tells); padLost() is true for the next frame.
    void notePadLost();
    /// A pad went away since the last frame (a level in play pauses).
    bool padLost() const { return padLost_; }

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
    /// The keys bound to the controls by default (defineControls).
    static const std::vector<std::pair<std::string, int>>& defaultKeys();
    /// Replaces every key binding (the player's own); controls held by keys follow at once.
    void setKeyBindings(const std::vector<std::pair<std::string, int>>& bindings);
    /// The keys that went down this frame (pad buttons included), as the platform names them.
    std::vector<std::string> keysDownThisFrame() const;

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
    const Control* findControl(int control) const;
    static int checkedIndex(std::string_view name);
    void updateControl(Control& c);
    static void appendEdgeChanges(const Edge& e, std::vector<InputEvent>& out, InputEvent base,
                                  bool asControl);

    std::map<std::string, Edge, std::less<>> keys_;             ///< by lower-case name
    std::map<std::string, std::string, std::less<>> keyNames_;  ///< lower-case → as first given
    std::multimap<std::string, int, std::less<>> bindings_;     ///< lower-case key → control
    std::vector<Control> controls_;
    float scriptAxis_ = 0, padAxis_ = 0;
    float analog_ = 0, lastAnalog_ = 0, axis_ = 0;
    std::map<int, RawTouch> rawTouches_;
    std::vector<Touch> touches_;
    std::vector<std::string> clicks_;
    std::vector<std::string> notedClicks_;
    std::vector<InputEvent> changes_;
    int screenWidth_ = 1280, screenHeight_ = 720;
    bool padLost_ = false, padLostPending_ = false;
};

}  // namespace gunline
