/*
 * Plays scripted changes into Input when they fall due and records the input of each frame.
 * beginFrame() applies the due events, lets Input make its frame and writes the changes;
 * endFrame() adds the frame's clicks and flushes. Both stamp their lines with the same
 * frameStart_. startInput() resets Input before it loads a script or opens a recording, and SDL
 * input starts last.
 */
#include "platform/input/InputSystem.h"

#include "platform/app/Backend.h"
#include "platform/app/Startup.h"
#include "platform/core/Log.h"
#include "platform/input/InputScript.h"
#include "platform/input/SdlInput.h"

namespace gunline {
namespace {
// Frame starts are sums of 1/60 s steps; this keeps t = 1.0 in the frame that starts at 60/60.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

InputSystem::~InputSystem() {
    stopRecording();
    engine_.removeSystem(*this);
}

// Needs the events in ascending t, as InputScript::parse() returns them. The cursor goes back to
// 0, so a new list plays from its beginning.
void InputSystem::setScript(std::vector<InputEvent> events) {
    script_ = std::move(events);
    next_ = 0;
}

bool InputSystem::startRecording(const std::string& path) {
    // An existing file is emptied. Opening a stream that is already open fails, so stopRecording()
    // must come before a second recording.
    record_.open(path, std::ios::trunc);
    return static_cast<bool>(record_);
}

void InputSystem::stopRecording() {
    if (record_.is_open()) record_.close();
}

void InputSystem::apply(const InputEvent& ev) {
    Input& in = Input::get();
    switch (ev.kind) {
        case InputEvent::Kind::Axis:
            in.setScriptAxis(ev.value);
            break;
        case InputEvent::Kind::Press:
            in.setControl(ev.name, true);
            break;
        case InputEvent::Kind::Release:
            in.setControl(ev.name, false);
            break;
        case InputEvent::Kind::Key:
            in.setKey(ev.name, ev.down);
            break;
        case InputEvent::Kind::Click:
            in.queueClick(ev.name);
            break;
    }
}

void InputSystem::write(InputEvent ev) {
    if (!record_.is_open()) return;
    // The event's own time is replaced by the frame's start, so the changes of one frame share one
    // time.
    ev.t = frameStart_;
    record_ << InputScript::format(ev) << '\n';
}

void InputSystem::beginFrame() {
    // The clock has already counted this frame's time; the frame began before it.
    double now = engine_.clock().realtime();
    // The last reading of the clock is this frame's start: with readings of 0.016667 and then
    // 0.033333, the second frame starts at 0.016667. The first frame starts at 0.
    frameStart_ = realtimeSeen_;
    realtimeSeen_ = now;

    // Several events can fall due in one frame and are applied in list order. With a frame start
    // of 0.999999, an event at 1.0 is due, because the limit is 1.000009.
    while (next_ < script_.size() && script_[next_].t <= frameStart_ + kTimeTolerance)
        apply(script_[next_++]);
    Input& in = Input::get();
    in.beginFrame();
    for (const InputEvent& ev : in.frameChanges()) write(ev);
}

void InputSystem::endFrame() {
    // Clicks of this frame (scripted or made with a pointer) are kept with this frame's time.
    for (std::string& path : Input::get().takeNotedClicks()) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::Click;
        ev.name = std::move(path);
        write(std::move(ev));
    }
    // Flushed once a frame, so a crash of the program does not take the lines of finished frames
    // with it.
    if (record_.is_open()) record_.flush();
}

void startInput(AppContext& app) {
    app.claim("--input");
    app.claim("--record");
    Input::get().reset();
    auto& system = app.own(std::make_unique<InputSystem>(app.engine));
    if (!app.options.input.empty()) {
        try {
            system.setScript(InputScript::load(app.options.input));
        } catch (const InputScriptError& e) {
            Log::error(e.what());
            app.engine.quit(2);
        }
    }
    if (!app.options.record.empty() && !system.startRecording(app.options.record)) {
        Log::error(app.options.record, ": cannot write the input recording");
        app.engine.quit(2);
    }
    // A headless run has no window events, so SDL input is neither started here nor stopped in
    // stopInput().
    if (!app.backend.headless()) startSdlInput(app.options);
}

void stopInput(AppContext& app) {
    if (auto* system = app.engine.system<InputSystem>()) system->stopRecording();
    if (!app.backend.headless()) stopSdlInput();
}

}  // namespace gunline
