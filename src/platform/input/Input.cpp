/*
 * Collects input as it arrives and turns it, once a frame, into states that hold until the next
 * frame. Feeding calls such as setKey, setPadControl and touchDown write raw values and pending
 * edges. beginFrame commits them, works out the axis, builds the touch list and lists the changes
 * for a recording. Key changes reach the controls through the bindings and are combined there with
 * pad, script and on-screen sources. defineControls has to come first, because reset sizes the
 * control list and fills the bindings from its set.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace gunline {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A function-local static, so the set exists by the time the Input constructor reads it through
// reset().
ControlSet& controlSet() {
    static ControlSet set;
    return set;
}

}  // namespace

// The set is stored before the reset, which reads its names and keys. The reset also keeps
// controls_ as long as the name list, which the range checks rely on.
void Input::defineControls(ControlSet set) {
    controlSet() = std::move(set);
    get().reset();
}

int Input::controlCount() {
    return static_cast<int>(controlSet().names.size());
}

// Exact match, unlike key names, which ignore case. With a duplicate name the first one wins.
int Input::controlIndex(std::string_view name) {
    const auto& names = controlSet().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& Input::controlName(int control) {
    // Returned by reference for a number out of range, so it has to outlive the call.
    static const std::string none;
    const auto& names = controlSet().names;
    return control >= 0 && control < controlCount() ? names[static_cast<size_t>(control)] : none;
}

const std::vector<std::pair<PadButton, int>>& Input::padButtons() {
    return controlSet().padButtons;
}

// A release build passes -1 on: the state queries then answer false and setControl does nothing.
int Input::checkedIndex(std::string_view name) {
    int i = controlIndex(name);
#ifndef NDEBUG
    if (i < 0) {
        std::fprintf(stderr, "gunline: unknown control \"%.*s\" named in code (a misspelling?)\n",
                     static_cast<int>(name.size()), name.data());
        std::abort();
    }
#endif
    return i;
}

Input& Input::get() {
    static Input input;
    return input;
}

Input::Input() {
    reset();
}

// Sizes the controls before binding the default keys. The screen size is left as it is.
void Input::reset() {
    keys_.clear();
    keyNames_.clear();
    bindings_.clear();
    controls_.assign(static_cast<size_t>(controlCount()), Control{});
    scriptAxis_ = padAxis_ = analog_ = lastAnalog_ = axis_ = 0;
    rawTouches_.clear();
    touches_.clear();
    clicks_.clear();
    notedClicks_.clear();
    changes_.clear();
    padLost_ = padLostPending_ = false;
    for (const auto& [key, control] : controlSet().keys) bindKey(key, control);
}

void Input::bindKey(std::string_view key, int control) {
    // This check lets setKey index controls_ without one of its own. Binding does not update the
    // control, so a key already held counts only from that control's next update.
    if (control < 0 || control >= controlCount()) return;
    bindings_.emplace(lower(key), control);
}

const std::vector<std::pair<std::string, int>>& Input::defaultKeys() {
    return controlSet().keys;
}

void Input::setKeyBindings(const std::vector<std::pair<std::string, int>>& bindings) {
    bindings_.clear();
    for (const auto& [key, control] : bindings) bindKey(key, control);
    // A held key may have gained or lost a control. Without this pass a control could stay held
    // with no key behind it. The edge shows at the next beginFrame.
    for (Control& c : controls_) updateControl(c);
}

// The result follows the sorted lower-case names, not the order of the presses.
std::vector<std::string> Input::keysDownThisFrame() const {
    std::vector<std::string> out;
    for (const auto& [id, e] : keys_)
        if (e.down)
            if (auto it = keyNames_.find(id); it != keyNames_.end()) out.push_back(it->second);
    return out;
}

// --- touches ---------------------------------------------------------------------------

const std::vector<Touch>& Input::touches() const {
    return touches_;
}
int Input::touchCount() const {
    return static_cast<int>(touches_.size());
}

void Input::touchDown(int fingerId, Vec2 position) {
    auto it = rawTouches_.find(fingerId);
    // A second down for a finger still on the screen counts as a move, so Began is not reported
    // twice. After an end or a cancel the entry starts afresh.
    if (it != rawTouches_.end() && !it->second.ended && !it->second.canceled) {
        touchMove(fingerId, position);
        return;
    }
    RawTouch& t = rawTouches_[fingerId];
    t = RawTouch{};
    t.began = true;
    t.position = position;
}

void Input::touchMove(int fingerId, Vec2 position) {
    auto it = rawTouches_.find(fingerId);
    if (it == rawTouches_.end() || it->second.ended) return;
    // An unchanged position leaves moved alone, so a resting finger is reported as Stationary.
    if (it->second.position != position) it->second.moved = true;
    it->second.position = position;
}

// Only marks the touch; beginFrame erases the entry after reporting its end.
void Input::touchUp(int fingerId, Vec2 position) {
    auto it = rawTouches_.find(fingerId);
    if (it == rawTouches_.end()) return;
    it->second.position = position;
    it->second.ended = true;
}

void Input::cancelTouches() {
    for (auto& [id, t] : rawTouches_) t.canceled = true;
}

void Input::notePadLost() {
    padLostPending_ = true;
}

void Input::releaseKeys() {
    // setKey may be called inside this loop because the names are already lower case and present,
    // so it inserts nothing into keys_.
    for (auto& [name, e] : keys_)
        if (e.raw) setKey(name, false);
}

// --- keys ------------------------------------------------------------------------------

const Input::Edge* Input::key(std::string_view name) const {
    // find instead of operator[], so asking about a key does not add it.
    auto it = keys_.find(lower(name));
    return it == keys_.end() ? nullptr : &it->second;
}

bool Input::getKey(std::string_view name) const {
    const Edge* e = key(name);
    return e && e->held;
}
bool Input::getKeyDown(std::string_view name) const {
    const Edge* e = key(name);
    return e && e->down;
}
bool Input::getKeyUp(std::string_view name) const {
    const Edge* e = key(name);
    return e && e->up;
}

void Input::setKey(std::string_view name, bool down) {
    if (name.empty()) return;
    std::string id = lower(name);
    keys_[id].set(down);
    // Keeps the first spelling: "Space" followed by "SPACE" share the entry "space" and are listed
    // as "Space".
    keyNames_.try_emplace(id, name);
    // One key may drive several controls, so each of its bindings is visited.
    auto [first, last] = bindings_.equal_range(id);
    for (auto it = first; it != last; ++it)
        updateControl(controls_[static_cast<size_t>(it->second)]);
}

// --- controls --------------------------------------------------------------------------

void Input::updateControl(Control& c) {
    // The index comes from the address, so c has to be an element of controls_, not a copy.
    size_t index = static_cast<size_t>(&c - controls_.data());
    c.keys = false;
    // Looks at each key bound to the control, not just the one that changed. With "A" and "Left"
    // on one control, releasing "A" leaves it held while "Left" is down.
    for (auto& [k, control] : bindings_)
        if (static_cast<size_t>(control) == index) {
            auto it = keys_.find(k);
            if (it != keys_.end() && it->second.raw) c.keys = true;
        }
    // Keys are left out here because a recording holds them as key events; listing the control too
    // would store one press twice.
    c.other.set(c.pad || c.set);
    c.state.set(c.keys || c.pad || c.set);
}

const Input::Control* Input::findControl(int control) const {
    return control < 0 || control >= static_cast<int>(controls_.size())
               ? nullptr
               : &controls_[static_cast<size_t>(control)];
}

bool Input::control(int control) const {
    const Control* c = findControl(control);
    return c && c->state.held;
}
bool Input::controlDown(int control) const {
    const Control* c = findControl(control);
    return c && c->state.down;
}
bool Input::controlUp(int control) const {
    const Control* c = findControl(control);
    return c && c->state.up;
}

void Input::setControl(int control, bool held) {
    if (control < 0 || control >= static_cast<int>(controls_.size())) return;
    Control& c = controls_[static_cast<size_t>(control)];
    c.set = held;
    updateControl(c);
}

// Pad and setControl have separate flags, so letting go in one source does not end a hold by the
// other.
void Input::setPadControl(int control, bool held) {
    if (control < 0 || control >= static_cast<int>(controls_.size())) return;
    Control& c = controls_[static_cast<size_t>(control)];
    c.pad = held;
    updateControl(c);
}

float Input::axis() const {
    return axis_;
}
void Input::setScriptAxis(float value) {
    scriptAxis_ = std::clamp(value, -1.0f, 1.0f);
}
void Input::setPadAxis(float value) {
    padAxis_ = std::clamp(value, -1.0f, 1.0f);
}

// --- clicks ----------------------------------------------------------------------------

std::vector<std::string> Input::takeClicks() {
    // The exchange leaves an empty list behind, so a click is handed out once.
    return std::exchange(clicks_, {});
}

void Input::queueClick(std::string path) {
    // Copied here and moved on the next line; in the other order the noted path would be moved
    // from. The two lists are emptied independently.
    notedClicks_.push_back(path);
    clicks_.push_back(std::move(path));
}

void Input::noteClick(std::string path) {
    notedClicks_.push_back(std::move(path));
}

std::vector<std::string> Input::takeNotedClicks() {
    return std::exchange(notedClicks_, {});
}

int Input::screenWidth() const {
    return screenWidth_;
}
int Input::screenHeight() const {
    return screenHeight_;
}
void Input::setScreenSize(int width, int height) {
    // At least 1, so a caller may divide by the size even for a window of zero width or height.
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

// --- the frame -------------------------------------------------------------------------

void Input::appendEdgeChanges(const Edge& e, std::vector<InputEvent>& out, InputEvent base,
                              bool asControl) {
    auto emit = [&](bool down) {
        InputEvent ev = base;
        if (asControl)
            ev.kind = down ? InputEvent::Kind::Press : InputEvent::Kind::Release;
        else
            ev.down = down;
        out.push_back(std::move(ev));
    };
    // Both edges pending: the button went the other way first and came back (a tap).
    if (e.pendDown && e.pendUp) emit(!e.raw);
    // A tap from rest leaves raw false with both edges pending, which gives down and then up. A
    // held key released and pressed again gives up and then down.
    if (e.pendDown || e.pendUp) emit(e.raw);
}

void Input::beginFrame() {
    changes_.clear();
    // The pending flag moves over and is cleared, so the loss shows for exactly one frame.
    padLost_ = padLostPending_;
    padLostPending_ = false;
    for (auto& [name, e] : keys_) {
        InputEvent base;
        base.kind = InputEvent::Kind::Key;
        base.name = keyNames_[name];
        // Has to run before commit(), which clears the pending edges read here.
        appendEdgeChanges(e, changes_, base, false);
        e.commit();
    }
    for (size_t i = 0; i < controls_.size(); ++i) {
        Control& c = controls_[i];
        InputEvent base;
        base.name = controlName(static_cast<int>(i));
        appendEdgeChanges(c.other, changes_, base, true);
        c.other.commit();
        c.state.commit();
    }

    // Clamped before the buttons are added: script 0.5 and stick 0.8 make 1, and the negative
    // control brings that to 0. Unclamped, 1.3 would leave 0.3.
    analog_ = std::clamp(scriptAxis_ + padAxis_, -1.0f, 1.0f);
    // Only a change is listed, so a stick held still adds nothing to a recording.
    if (analog_ != lastAnalog_) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::Axis;
        ev.value = analog_;
        changes_.push_back(ev);
        lastAnalog_ = analog_;
    }
    const ControlSet& set = controlSet();
    // Reads the held states committed above, so it has to follow that loop. An axis control left
    // at -1 counts as not held.
    float buttons =
        (control(set.axisPositive) ? 1.0f : 0.0f) - (control(set.axisNegative) ? 1.0f : 0.0f);
    axis_ = std::clamp(analog_ + buttons, -1.0f, 1.0f);

    touches_.clear();
    for (auto it = rawTouches_.begin(); it != rawTouches_.end();) {
        RawTouch& t = it->second;
        Touch out{it->first, t.position, TouchPhase::Stationary};
        bool remove = false;
        // Checked before canceled too: a touch that began and was canceled between two frames
        // shows Began now and Canceled in the next frame.
        if (t.began) {
            // A touch that ended within its first frame still begins here and ends next frame.
            out.phase = TouchPhase::Began;
            t.began = false;
            t.moved = false;
        } else if (t.canceled) {
            out.phase = TouchPhase::Canceled;
            remove = true;
        } else if (t.ended) {
            out.phase = TouchPhase::Ended;
            remove = true;
        } else if (t.moved) {
            out.phase = TouchPhase::Moved;
            t.moved = false;
        }
        touches_.push_back(out);
        // erase returns the following entry, which is why the loop header has no step of its own.
        it = remove ? rawTouches_.erase(it) : std::next(it);
    }
}

}  // namespace gunline
