// The --input script format: what each kind of line means, the error each bad line gives,
// and that a recorded run replays to the same input frame by frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"

using namespace gunline;
using K = InputEvent::Kind;

namespace {

// The file name is only a label here: nothing is opened, but parse errors begin with it.
std::vector<InputEvent> parse(const std::string& text) {
    std::istringstream in(text);
    return InputScript::parse(in, "run.jsonl");
}

TEST(InputScriptParse, EveryKindOfLine) {
    // The input also holds an empty line, which is skipped, a line ending in "\r\n", and two
    // events at the same time, which is allowed because times need only not decrease.
    auto events = parse(
        "{\"t\":1.0,\"axis\":1}\n"
        "\n"
        "{\"t\":1.5,\"press\":\"jump\"}\r\n"
        "{\"t\":1.7,\"release\":\"jump\"}\n"
        "{\"t\":2,\"key\":\"D\",\"down\":true}\n"
        "{\"t\":2,\"key\":\"D\",\"down\":false}\n"
        "{\"t\":3,\"click\":\"Canvas/PauseButton\"}\n");
    // The fields are time, kind, name, axis value and down. Those a kind does not use keep their
    // defaults, so the whole events can be compared.
    std::vector<InputEvent> want = {
        {1.0, K::Axis, "", 1.0f, false},     {1.5, K::Press, "jump", 0, false},
        {1.7, K::Release, "jump", 0, false}, {2, K::Key, "D", 0, true},
        {2, K::Key, "D", 0, false},          {3, K::Click, "Canvas/PauseButton", 0, false}};
    EXPECT_EQ(events, want);
}

TEST(InputScriptParse, FormatReadsBack) {
    // 61/60 has no exact decimal form, and the click path contains quotes, so this tests both
    // rounding and escaping.
    std::vector<InputEvent> events = {{61.0 / 60, K::Axis, "", -0.3f, false},
                                      {1.5, K::Press, "autoFire", 0, false},
                                      {2, K::Key, "Space", 0, false},
                                      {3, K::Click, "Canvas/A \"b\"", 0, false}};
    std::string text;
    for (auto& e : events) text += InputScript::format(e) + "\n";
    auto back = parse(text);
    ASSERT_EQ(back.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_NEAR(back[i].t, events[i].t, 1e-6);
        // The time was checked with a tolerance above; copying it over lets the exact comparison
        // cover the remaining fields.
        back[i].t = events[i].t;
        EXPECT_EQ(back[i], events[i]) << text;
    }
}

TEST(InputScriptParse, EachBadLineNamesFileLineAndProblem) {
    struct Case {
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        {"{\"t\":1,\"axis\":1", "not valid JSON"},
        {"{\"t\":1e400,\"axis\":1}", "at /t: number overflow"},
        {"[1,2]", "expected an object"},
        {"{\"axis\":1}", "missing \"t\""},
        {"{\"t\":\"soon\",\"axis\":1}", "\"t\" must be a number"},
        {"{\"t\":-1,\"axis\":1}", "\"t\" must be 0 or more"},
        {"{\"t\":1,\"axis\":2}", "\"axis\" must be from -1 to 1"},
        {"{\"t\":1,\"axis\":\"left\"}", "\"axis\" must be a number"},
        {"{\"t\":1,\"press\":\"fly\"}", "\"press\" must name a control"},
        {"{\"t\":1,\"release\":3}", "\"release\" must name a control"},
        {"{\"t\":1,\"key\":\"D\"}", "\"key\" needs \"down\""},
        {"{\"t\":1,\"key\":\"D\",\"down\":1}", "\"down\" must be true or false"},
        {"{\"t\":1,\"press\":\"jump\",\"down\":true}", "\"down\" belongs with \"key\""},
        {"{\"t\":1,\"click\":\"\"}", "\"click\" must be an object path"},
        {"{\"t\":1}", "nothing to do"},
        {"{\"t\":1,\"press\":\"jump\",\"axis\":1}", "more than one change"},
        {"{\"t\":1,\"jump\":true}", "unknown key \"jump\""},
        {"{\"t\":0.5,\"axis\":0}", "comes before the previous line's 1"},
    };
    for (const Case& c : cases) {
        try {
            parse(std::string("{\"t\":1,\"axis\":0}\n\n") + c.line + "\n");
            // Records the failure without leaving the loop, so one wrongly accepted line does not
            // hide the other cases.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const InputScriptError& e) {
            std::string msg = e.what();
            // rfind from position 0 matches only at the very start, so the message must begin with
            // file and line.
            EXPECT_EQ(msg.rfind("run.jsonl:3: ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.expected), std::string::npos) << c.line << " gave: " << msg;
        }
    }
}

TEST(InputScriptParse, MissingFile) {
    EXPECT_THROW(InputScript::load("/nonexistent/script.jsonl"), InputScriptError);
}

// --- scripted runs in process -------------------------------------------------------------

/// Logs what the game sees in each frame in which something changed. A touch stands for a
/// pointer click on an on-screen button, which the UI reports with noteClick.
class ControlProbe : public Behaviour {
    GUNLINE_COMPONENT(ControlProbe)
  public:
    // Belongs to the caller, and must be set before the first Update, which writes through it
    // without a check.
    std::vector<std::string>* log = nullptr;
    void Update() override {
        Input& in = Input::get();
        std::string line;
        // Controls are visited in index order, so two runs with the same input give the same text.
        for (int c = 0; c < Input::controlCount(); ++c) {
            const std::string& name = Input::controlName(c);
            // Down is written before up, so a tap within one frame reads " +right -right".
            if (in.controlDown(name)) line += " +" + name;
            if (in.controlUp(name)) line += " -" + name;
        }
        for (const char* k : {"D", "Q"})
            if (in.getKeyDown(k) || in.getKeyUp(k))
                line += std::string(" key ") + k + (in.getKey(k) ? " held" : " free");
        // Exact comparison is intended: only a change is logged, and a replay must reproduce the
        // very same value.
        if (in.axis() != lastAxis) line += " axis " + std::to_string(in.axis());
        lastAxis = in.axis();
        // Taking the clicks empties the queue, so each one is logged in a single frame.
        for (auto& click : in.takeClicks()) line += " click " + click;
        for (const Touch& t : in.touches())
            if (t.phase == TouchPhase::Began) {
                // The same text is logged as for a scripted click. The recording holds this click
                // by name, so a replay without the touch still gives an equal log.
                in.noteClick("Canvas/Touched");
                line += " click Canvas/Touched";
            }
        // Quiet frames leave no entry; the frame number at the front shows when a change was seen.
        if (!line.empty()) log->push_back(std::to_string(gameClock().frameCount()) + line);
    }
    float lastAxis = 0;
};

// Plays a script for a number of frames and returns the probe's log. The recording is optional,
// and beforeFrame can feed live input just ahead of each frame.
std::vector<std::string> runScript(std::vector<InputEvent> script, const std::string& recordTo,
                                   int frames, const std::function<void(int)>& beforeFrame = {}) {
    // Input is one shared instance that outlives the engine, so it is reset before and after to
    // keep runs apart.
    Input::get().reset();
    std::vector<std::string> log;
    {
        // The inner block ends the engine and the system before the final reset, and before the
        // log, which the probe points to, is returned.
        Engine engine;
        InputSystem system(engine);
        engine.addSystem(system);
        system.setScript(std::move(script));
        if (!recordTo.empty()) {
            EXPECT_TRUE(system.startRecording(recordTo));
        }
        SceneObject& o = engine.createObject("Probe");
        // The log is attached before any frame runs, since Update relies on it.
        o.addComponent<ControlProbe>().log = &log;
        for (int i = 0; i < frames; ++i) {
            if (beforeFrame) beforeFrame(i);
            engine.frame(1.0 / 60.0);
        }
        // Ends the recording before the caller reads the file or replays it.
        system.stopRecording();
        // The system is destroyed before the engine, being declared after it, so it is taken out
        // first and the engine is not left with a dead system.
        engine.removeSystem(system);
    }
    Input::get().reset();
    return log;
}

TEST(InputScriptRun, ChangesApplyAtTheFirstFrameStartingAtOrAfterT) {
    // Frame n starts at n/60 seconds. So 0.5 lands on frame 30 and 1.0 on frame 60, while 1.001 is
    // just past the start of frame 60 and waits for 61. Both D events fall on frame 120, which
    // sees a press and a release with the key already free.
    auto log = runScript(parse("{\"t\":0.5,\"axis\":1}\n"
                               "{\"t\":1.0,\"press\":\"jump\"}\n"
                               "{\"t\":1.001,\"release\":\"jump\"}\n"
                               "{\"t\":2,\"key\":\"D\",\"down\":true}\n"
                               "{\"t\":2,\"key\":\"D\",\"down\":false}\n"
                               "{\"t\":2.5,\"click\":\"Canvas/PauseButton\"}\n"),
                         "", 160);
    std::vector<std::string> want = {"30 axis 1.000000", "60 +jump", "61 -jump",
                                     "120 +right -right key D free",
                                     "150 click Canvas/PauseButton"};
    EXPECT_EQ(log, want);
}

// Reads the whole file at once; one that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(InputScriptRun, RecordedRunReplaysIdentically) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    fs::path dir = fs::temp_directory_path() / ("gunline_record_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string first = (dir / "first.jsonl").string(), second = (dir / "second.jsonl").string();

    // Includes cases that overlap: D is held while the axis changes, Q is tapped at a single time,
    // and "shoot" is let go while J, a key for the same control, stays down until 1.2.
    auto script = parse(
        "{\"t\":0.1,\"key\":\"D\",\"down\":true}\n"
        "{\"t\":0.4,\"axis\":-0.25}\n"
        "{\"t\":0.5,\"key\":\"D\",\"down\":false}\n"
        "{\"t\":0.5,\"key\":\"Q\",\"down\":true}\n"
        "{\"t\":0.5,\"key\":\"Q\",\"down\":false}\n"
        "{\"t\":0.7,\"press\":\"shoot\"}\n"
        "{\"t\":0.7,\"key\":\"J\",\"down\":true}\n"
        "{\"t\":0.9,\"release\":\"shoot\"}\n"
        "{\"t\":1.2,\"key\":\"J\",\"down\":false}\n"
        "{\"t\":1.3,\"click\":\"Canvas/PauseButton\"}\n");
    // Live input the script does not hold: a game pad and a pointer on an on-screen button.
    auto live = [](int frame) {
        Input& in = Input::get();
        if (frame == 20) in.setPadControl(Input::controlIndex("jump"), true);
        if (frame == 23) in.setPadControl(Input::controlIndex("jump"), false);
        if (frame == 30) in.setPadAxis(0.75f);
        if (frame == 50) in.setPadAxis(0);
        if (frame == 70) in.touchDown(-1, {100, 100});
        if (frame == 71) in.touchUp(-1, {100, 100});
    };
    auto original = runScript(script, first, 100, live);
    // No live input is passed this time, so the logs can match only if the first recording also
    // caught the pad and the on-screen button.
    auto replay = runScript(InputScript::load(first), second, 100);
    // Guards against two nearly empty logs that would be equal without proving anything.
    EXPECT_GE(original.size(), 10u);
    EXPECT_EQ(replay, original);
    EXPECT_EQ(readFile(second), readFile(first)) << "a replay records itself again";
    // After a failure the two recordings stay on disk so that they can be compared.
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace

TEST(InputScriptParse, ADeviceNamedAsTheScriptIsRefusedAtOnce) {
    try {
        // This device never reaches an end, so the kind of file has to be checked before reading;
        // otherwise the load would not return.
        InputScript::load("/dev/zero");
        ADD_FAILURE() << "read /dev/zero";
    } catch (const InputScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("/dev/zero: not a regular file"), std::string::npos)
            << e.what();
    }
}
