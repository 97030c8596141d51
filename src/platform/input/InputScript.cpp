/*
 * Turns lines of JSON into InputEvent values and InputEvent values back into lines. Loading reads
 * the whole text first, then parsing takes it line by line: parseLine() checks an object by
 * itself, and parse() checks its time against the event before it. The first bad line ends the
 * parse with an InputScriptError, so a caller gets the complete list in time order or no list.
 * Formatting goes the other way and uses the same keys that parseLine() looks for.
 */
#include "platform/input/InputScript.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/ContentFile.h"
#include "platform/core/Trace.h"

namespace gunline {
namespace {

using nlohmann::json;

/// "left, right, jump, shoot, autoFire or pause": the controls the game defined.
std::string controlList() {
    std::string out;
    for (int i = 0; i < Input::controlCount(); ++i) {
        // With three controls, i = 1 adds ", " and i = 2 adds " or "; a single control gets no
        // separator.
        if (i > 0) out += i + 1 == Input::controlCount() ? " or " : ", ";
        out += Input::controlName(i);
    }
    return out;
}

// Throws messages without a file name or line number, because parse() puts both in front. The
// order of t between lines is not checked here, since this sees one line only.
InputEvent parseLine(const std::string& text) {
    json j;
    try {
        j = parseJson(text, "");
    } catch (const ContentError& e) {
        // The line is named by the caller; keep the column, the path and the reader's words.
        std::string what = e.what();
        // The tests run in turn on what is left: ": x" loses both characters at once, while ":5:
        // x" loses just the colon and keeps the column in "5: x".
        if (what.rfind(": ", 0) == 0) what.erase(0, 2);
        if (what.rfind(":", 0) == 0) what.erase(0, 1);
        if (what.rfind(" ", 0) == 0) what.erase(0, 1);
        throw InputScriptError(what);
    }
    if (!j.is_object())
        throw InputScriptError("expected an object like {\"t\":1.5,\"press\":\"jump\"}");

    InputEvent ev;
    auto t = j.find("t");
    if (t == j.end()) throw InputScriptError("missing \"t\" (seconds since start)");
    if (!t->is_number()) throw InputScriptError("\"t\" must be a number of seconds");
    ev.t = t->get<double>();
    // A NaN would pass the < 0 test and then defeat the order check in parse(), so finiteness is
    // tested separately.
    if (!std::isfinite(ev.t) || ev.t < 0) throw InputScriptError("\"t\" must be 0 or more");

    // Changes are counted over the whole object and judged after the loop, so the order of the
    // keys does not matter: "down" may be visited before "key".
    int actions = 0;
    bool sawDown = false;
    for (auto& [k, v] : j.items()) {
        if (k == "t") continue;
        if (k == "axis") {
            ++actions;
            if (!v.is_number()) throw InputScriptError("\"axis\" must be a number from -1 to 1");
            double a = v.get<double>();
            // Written as a negated range so that a NaN fails too; -1 and 1 themselves are
            // accepted.
            if (!(a >= -1 && a <= 1)) throw InputScriptError("\"axis\" must be from -1 to 1");
            ev.kind = InputEvent::Kind::Axis;
            ev.value = static_cast<float>(a);
        } else if (k == "press" || k == "release") {
            ++actions;
            // The type is tested first because get<std::string>() on another type throws a json
            // exception, which parse() does not catch.
            if (!v.is_string() || Input::controlIndex(v.get<std::string>()) < 0)
                throw InputScriptError("\"" + k + "\" must name a control: " + controlList());
            ev.kind = k == "press" ? InputEvent::Kind::Press : InputEvent::Kind::Release;
            ev.name = v.get<std::string>();
        } else if (k == "key") {
            ++actions;
            if (!v.is_string() || v.get<std::string>().empty())
                throw InputScriptError("\"key\" must be a key name such as \"D\" or \"Space\"");
            ev.kind = InputEvent::Kind::Key;
            ev.name = v.get<std::string>();
        } else if (k == "down") {
            if (!v.is_boolean()) throw InputScriptError("\"down\" must be true or false");
            ev.down = v.get<bool>();
            sawDown = true;
        } else if (k == "click") {
            ++actions;
            if (!v.is_string() || v.get<std::string>().empty())
                throw InputScriptError(
                    "\"click\" must be an object path such as \"Canvas/PauseButton\"");
            ev.kind = InputEvent::Kind::Click;
            ev.name = v.get<std::string>();
        } else {
            throw InputScriptError("unknown key \"" + k +
                                   "\" (expected axis, press, release, key with down, or click)");
        }
    }
    if (actions == 0)
        throw InputScriptError("nothing to do: give one of axis, press, release, key or click");
    if (actions > 1)
        throw InputScriptError(
            "more than one change on a line: give only one of axis, press, release, key or click");
    // Exactly one change was counted by now, so ev.kind was set by the line and not left at its
    // default.
    if (ev.kind == InputEvent::Kind::Key && !sawDown)
        throw InputScriptError("\"key\" needs \"down\": true or false");
    if (ev.kind != InputEvent::Kind::Key && sawDown)
        throw InputScriptError("\"down\" belongs with \"key\"");
    return ev;
}

}  // namespace

std::vector<InputEvent> InputScript::parse(std::istream& in, const std::string& fileName) {
    std::vector<InputEvent> out;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        // Counted before blank lines are skipped, so the number in an error matches the line in
        // the file.
        ++line;
        // getline() removes only the '\n'; the '\r' of a Windows line end would otherwise stop a
        // blank line from being skipped.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.find_first_not_of(" \t") == std::string::npos) continue;
        try {
            InputEvent ev = parseLine(text);
            // Equal times pass and keep their file order; 2 followed by 1.5 throws.
            // InputSystem::beginFrame() relies on this order, as it stops at the first event that
            // is not due.
            if (!out.empty() && ev.t < out.back().t)
                throw InputScriptError(
                    "t " + json(ev.t).dump() + " comes before the previous line's " +
                    json(out.back().t).dump() + " (lines must be in order of time)");
            out.push_back(std::move(ev));
        } catch (const InputScriptError& e) {
            throw InputScriptError(fileName + ":" + std::to_string(line) + ": " + e.what());
        }
    }
    return out;
}

std::vector<InputEvent> InputScript::load(const std::string& path) {
    // Read whole and bounded: a device or a pipe named as the script must not grow without end.
    std::string text;
    // A reading failure becomes an InputScriptError, so startInput() has one type to catch for
    // both reading and parsing.
    try {
        text = readContentFile(path, path);
    } catch (const ContentError& e) {
        throw InputScriptError(std::string(e.what()) + " (the input script)");
    }
    std::istringstream in(text);
    return parse(in, path);
}

std::string InputScript::format(const InputEvent& ev) {
    char t[32];
    // Microseconds: a replay lands every change in the frame it was recorded in.
    std::snprintf(t, sizeof t, "%.6f", ev.t);
    // The switch adds one change after this comma: t = 1.5 with a press of jump gives
    // {"t":1.500000,"press":"jump"}.
    std::string s = std::string("{\"t\":") + t + ",";
    switch (ev.kind) {
        case InputEvent::Kind::Axis: {
            char v[32];
            // Nine significant digits bring a float back to exactly the same value; 0.1f is
            // written as 0.100000001.
            std::snprintf(v, sizeof v, "%.9g", static_cast<double>(ev.value));
            s += std::string("\"axis\":") + v;
            break;
        }
        case InputEvent::Kind::Press:
        case InputEvent::Kind::Release:
            s += ev.kind == InputEvent::Kind::Press ? "\"press\":" : "\"release\":";
            Trace::appendQuoted(s, ev.name);
            break;
        case InputEvent::Kind::Key:
            s += "\"key\":";
            Trace::appendQuoted(s, ev.name);
            s += ev.down ? ",\"down\":true" : ",\"down\":false";
            break;
        case InputEvent::Kind::Click:
            s += "\"click\":";
            Trace::appendQuoted(s, ev.name);
            break;
    }
    return s + "}";
}

}  // namespace gunline
