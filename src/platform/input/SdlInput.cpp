/*
 * Translates SDL events into calls on Input, with the picture mapping, open pads, finger ids and
 * mouse button kept in one shared static state. Mouse and finger positions pass through
 * toPicture(), so they depend on the latest setPictureMapping(). Pad events carry no value onward:
 * they make refreshPads() read the open pads afresh and combine them. startSdlInput() brings up
 * the controller subsystem and opens the pads already present, and stopSdlInput() closes them
 * before shutting it down.
 */
#include "platform/input/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/app/Options.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace gunline {
namespace {

// refreshPads() casts Input's button numbers straight to SDL's enum, so a mismatch would read the
// wrong button; for these three values the build stops instead.
static_assert(static_cast<int>(PadButton::A) == SDL_CONTROLLER_BUTTON_A &&
                  static_cast<int>(PadButton::Start) == SDL_CONTROLLER_BUTTON_START &&
                  static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
              "PadButton follows SDL's game controller buttons");

constexpr float kStickDeadZone = 0.25f;  ///< fraction of the stick's travel ignored around centre

struct PadKey {
    SDL_GameControllerButton button;
    const char* name;
};
constexpr PadKey kPadKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, "Pad A"},
    {SDL_CONTROLLER_BUTTON_B, "Pad B"},
    {SDL_CONTROLLER_BUTTON_X, "Pad X"},
    {SDL_CONTROLLER_BUTTON_Y, "Pad Y"},
    {SDL_CONTROLLER_BUTTON_START, "Pad Start"},
    // The menus move their focus with the D-pad.
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "Pad Up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Pad Down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Pad Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Pad Right"},
};

// The pads map owns its open controllers: an entry is closed once, on removal or in
// stopSdlInput(). Its key is the instance id, which stays with a pad while device indexes shift.
struct SdlInputState {
    float offsetX = 0, offsetY = 0, scale = 1;
    int windowHeight = 720;
    bool mouseDown = false;
    bool started = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    std::map<SDL_FingerID, int> fingers;  ///< SDL's finger ids to small ids from 0
};

SdlInputState& state() {
    static SdlInputState s;
    return s;
}

// Flips y, then removes the offset and the scale. In a window 720 high with offsets (20, 60) and
// scale 2, window point (300, 100) becomes (140, 280). The scale cannot be 0, because
// setPictureMapping() replaces such a value.
Vec2 toPicture(float windowX, float windowY) {
    const SdlInputState& s = state();
    return {(windowX - s.offsetX) / s.scale,
            (static_cast<float>(s.windowHeight) - windowY - s.offsetY) / s.scale};
}

Vec2 fingerPosition(const SDL_TouchFingerEvent& f) {
    int w = 0, h = state().windowHeight;
    // SDL gives finger positions as fractions of the window, so they are multiplied by its size
    // first: 0.5 in a window 1280 wide is x = 640.
    if (SDL_Window* win = SDL_GetWindowFromID(f.windowID)) SDL_GetWindowSize(win, &w, &h);
    return toPicture(f.x * static_cast<float>(w), f.y * static_cast<float>(h));
}

int fingerId(SDL_FingerID id, bool add) {
    auto& fingers = state().fingers;
    if (auto it = fingers.find(id); it != fingers.end()) return it->second;
    // Not -1, which is the mouse's id; callers ignore a negative result.
    if (!add) return -2;
    int next = 0;
    // Finds the lowest id not in use: with 0 and 2 taken, it tries 0, then stops at 1. The break
    // leaves before ++next, so the free id is kept.
    for (bool taken = true; taken; ++next) {
        taken = false;
        for (auto& [sdl, small] : fingers) taken = taken || small == next;
        if (!taken) break;
    }
    fingers[id] = next;
    return next;
}

/// Every pad counts: a control is held while any pad holds a button bound to it.
void refreshPads() {
    Input& in = Input::get();
    // Starts with nothing held and the stick at 0, so when the last pad has gone the calls below
    // let go of what it held.
    std::vector<bool> held(static_cast<size_t>(Input::controlCount()), false);
    float stick = 0;
    for (auto& [id, pad] : state().pads) {
        // The range check protects the index into held from a binding to no existing control.
        for (const auto& [button, control] : Input::padButtons())
            if (SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(button)) &&
                control >= 0 && control < Input::controlCount())
                held[static_cast<size_t>(control)] = true;
        float x = applyDeadZone(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                kStickDeadZone);
        // The stick pushed furthest wins and keeps its sign: 0.2 and -0.6 give -0.6. Sticks are
        // not added, so the result stays within -1 to 1.
        if (std::fabs(x) > std::fabs(stick)) stick = x;
    }
    for (int i = 0; i < Input::controlCount(); ++i)
        in.setPadControl(i, held[static_cast<size_t>(i)]);
    in.setPadAxis(stick);
    // The buttons as keys, for screens that ask for a button rather than a control (the title).
    for (const PadKey& k : kPadKeys) {
        bool down = false;
        for (auto& [id, pad] : state().pads)
            down = down || SDL_GameControllerGetButton(pad, k.button);
        in.setKey(k.name, down);
    }
}

/// Opens the pad at a device index, once however often it is announced.
void openPad(int deviceIndex) {
    SdlInputState& s = state();
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL counts repeated opens of one pad, so the extra open is given back here; otherwise the
    // single close made later would not release it.
    if (s.pads.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    s.pads[id] = pad;
    Log::info("game pad connected: ",
              SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
    // Buttons already down when the pad is opened count at once, without waiting for its next
    // event.
    refreshPads();
}

// The save folder from the options comes first, then XDG_DATA_HOME, then HOME, and last the
// current folder. A variable that is set but empty counts as unset.
std::string dataFolder(const Options& o) {
    if (!o.saveDir.empty()) return o.saveDir;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/gunline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/gunline";
    return ".";
}

}  // namespace

float applyDeadZone(int raw, float deadZone) {
    // The clamp is for -32768, which divided by 32767 falls just below -1.
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    float mag = std::fabs(v);
    if (mag <= deadZone) return 0;
    // The travel outside the dead zone is stretched over 0 to 1, so the value rises from 0 at its
    // edge without a jump. With a dead zone of 0.25, a magnitude of 0.625 gives 0.375 / 0.75 =
    // 0.5.
    return std::copysign((mag - deadZone) / (1 - deadZone), v);
}

void setPictureMapping(float offsetX, float offsetY, float scale, int windowHeight) {
    SdlInputState& s = state();
    s.offsetX = offsetX;
    s.offsetY = offsetY;
    s.scale = scale > 0 ? scale : 1;
    s.windowHeight = windowHeight;
}

void startSdlInput(const Options& options) {
    SdlInputState& s = state();
    if (s.started) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::warn("game pads are not available: ", SDL_GetError());
        return;
    }
    // Set only once the subsystem is up, so stopSdlInput() does not quit one that failed to start.
    s.started = true;
    std::string mappings = dataFolder(options) + "/gamecontrollerdb.txt";
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing; the player's file
    // is optional.
    if (std::filesystem::exists(mappings, ec)) {
        // Must come before the loop below, because SDL_IsGameController() is true only for a
        // joystick that has a mapping.
        int added = SDL_GameControllerAddMappingsFromFile(mappings.c_str());
        if (added < 0)
            Log::warn(mappings, ": cannot read the game pad mappings: ", SDL_GetError());
        else
            Log::info(mappings, ": ", added, " game pad mappings");
    }
    // Pads plugged in before the game started, those the player's mappings made pads among
    // them: SDL announced only the ones it knew a mapping for when it started.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) openPad(i);
}

void stopSdlInput() {
    SdlInputState& s = state();
    // Closed before the subsystem quits, while the controller pointers are still valid.
    for (auto& [id, pad] : s.pads) SDL_GameControllerClose(pad);
    s.pads.clear();
    s.fingers.clear();
    if (s.started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    s.started = false;
}

void handleSdlEvent(const SDL_Event& e) {
    Input& in = Input::get();
    SdlInputState& s = state();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats made by holding a key are dropped, so Input hears only of real presses and
            // releases.
            if (e.key.repeat) break;
            // The name comes from the key's symbol, so it follows the keyboard layout and not the
            // key's position.
            in.setKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;

        case SDL_MOUSEBUTTONDOWN:
            // Touches already arrive as fingers; SDL's mouse copies of them are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            s.mouseDown = true;
            in.touchDown(-1,
                         toPicture(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Without the button held, the motion is mere hovering and must not move finger -1.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !s.mouseDown) break;
            in.touchMove(-1,
                         toPicture(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            s.mouseDown = false;
            in.touchUp(-1,
                       toPicture(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;

        case SDL_FINGERDOWN:
            in.touchDown(fingerId(e.tfinger.fingerId, true), fingerPosition(e.tfinger));
            break;
        case SDL_FINGERMOTION:
            // A finger with no entry, such as one forgotten when the window lost focus, gives -2
            // and is ignored.
            if (int id = fingerId(e.tfinger.fingerId, false); id >= 0)
                in.touchMove(id, fingerPosition(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (int id = fingerId(e.tfinger.fingerId, false); id >= 0) {
                in.touchUp(id, fingerPosition(e.tfinger));
                // Removed after touchUp() has used the id, which is then free for the next finger.
                s.fingers.erase(e.tfinger.fingerId);
            }
            break;

        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index; in the removal event below it is the instance id, the
            // key of pads.
            openPad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = s.pads.find(e.cdevice.which); it != s.pads.end()) {
                SDL_GameControllerClose(it->second);
                // Erased before refreshPads(), which would otherwise query a closed controller.
                s.pads.erase(it);
                Log::info("game pad disconnected");
                refreshPads();
                in.notePadLost();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            // Reading every pad keeps a control held when one pad lets go of its button while
            // another still holds it.
            refreshPads();
            break;

        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Nothing stays held while the game cannot see the keys being let go.
                in.cancelTouches();
                in.releaseKeys();
                s.mouseDown = false;
                s.fingers.clear();
            }
            break;
        default:
            break;
    }
}

}  // namespace gunline
