/*
 * Builds each trace event as a line of JSON and gathers the lines in memory until a flush writes
 * them to the file. An event opens its object in the constructor, appends one key and value per
 * add, and closes and hands over the line in its destructor. All events share one state, whose
 * enabled flag decides whether lines are kept or dropped.
 */
#include "platform/core/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/core/Engine.h"

namespace gunline {
namespace {

struct TraceState {
    std::ofstream file;
    /// The lines of the frame being run: written whole at the frame's end, so that a killed
    /// run's trace ends with its last complete frame and never with half a line.
    std::string pending;
    // True only while the file is open; writeLine() and flush() do nothing otherwise.
    bool enabled = false;
};

TraceState& state() {
    static TraceState s;
    return s;
}

// Appends a number rounded to four decimals: 2.30996 becomes 23099.6, rounds to 23100 and is
// written as 2.31. Infinity and NaN have no JSON form and become null.
void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    // Four decimals keep lines short and identical between a run and its replay.
    double r = std::round(v * 10000.0) / 10000.0;
    // A small negative such as -0.00001 rounds to minus zero, which compares equal to 0 and is
    // replaced by it.
    if (r == 0) r = 0;  // no "-0"
    // Ten significant digits leave room for all four decimals up to 999999; larger values lose
    // decimals first.
    std::snprintf(buf, sizeof buf, "%.10g", r);
    out += buf;
}

}  // namespace

TraceEvent::TraceEvent(std::string_view name) : on_(true) {
    line_.reserve(96);
    line_ = "{\"t\":";
    const Engine* e = Engine::current();
    appendNumber(line_, e ? e->clock().time() : 0.0);
    line_ += ",\"frame\":";
    // A negative frame count is written as 0, as is the frame when no engine exists.
    line_ += std::to_string(e ? std::max(0L, e->clock().frameCount()) : 0L);
    line_ += ",\"ev\":";
    Trace::appendQuoted(line_, name);
}

TraceEvent::~TraceEvent() {
    // A moved-from event has its flag cleared, so only the final owner writes the line.
    if (!on_) return;
    line_ += '}';
    Trace::writeLine(line_);
}

void TraceEvent::key(std::string_view k) {
    // The comma can always come first, because the constructor has already written three members.
    line_ += ',';
    Trace::appendQuoted(line_, k);
    line_ += ':';
}

TraceEvent& TraceEvent::add(std::string_view k, std::string_view value) {
    if (!on_) return *this;
    key(k);
    Trace::appendQuoted(line_, value);
    return *this;
}

TraceEvent& TraceEvent::add(std::string_view k, bool value) {
    if (!on_) return *this;
    key(k);
    line_ += value ? "true" : "false";
    return *this;
}

TraceEvent& TraceEvent::add(std::string_view k, const std::vector<std::string>& values) {
    if (!on_) return *this;
    key(k);
    line_ += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) line_ += ',';
        Trace::appendQuoted(line_, values[i]);
    }
    line_ += ']';
    return *this;
}

TraceEvent& TraceEvent::add(std::string_view k, const std::vector<int>& values) {
    if (!on_) return *this;
    key(k);
    line_ += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) line_ += ',';
        line_ += std::to_string(values[i]);
    }
    line_ += ']';
    return *this;
}

TraceEvent& TraceEvent::add(std::string_view k, const std::vector<bool>& values) {
    if (!on_) return *this;
    key(k);
    line_ += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) line_ += ',';
        line_ += values[i] ? "true" : "false";
    }
    line_ += ']';
    return *this;
}

TraceEvent& TraceEvent::add(std::string_view k, double value) {
    if (!on_) return *this;
    key(k);
    appendNumber(line_, value);
    return *this;
}

TraceEvent& TraceEvent::addInt(std::string_view k, int64_t value) {
    if (!on_) return *this;
    key(k);
    // Written as an integer rather than through double, which would lose digits above 2^53.
    line_ += std::to_string(value);
    return *this;
}

bool Trace::open(const std::string& path) {
    TraceState& s = state();
    // Closing a stream that was never opened sets its fail bit; a successful open clears it again.
    s.file.close();
    s.file.open(path, std::ios::trunc);
    s.enabled = static_cast<bool>(s.file);
    return s.enabled;
}

void Trace::close() {
    // Must come before the flag is cleared, since flush() writes nothing once tracing is disabled.
    flush();
    state().file.close();
    state().enabled = false;
}

void Trace::flush() {
    TraceState& s = state();
    if (!s.enabled || s.pending.empty()) return;
    s.file.write(s.pending.data(), static_cast<std::streamsize>(s.pending.size()));
    s.file.flush();
    s.pending.clear();
}

bool Trace::enabled() {
    return state().enabled;
}

void Trace::writeLine(const std::string& line) {
    TraceState& s = state();
    if (!s.enabled) return;
    s.pending += line;
    s.pending += '\n';
}

void Trace::appendQuoted(std::string& out, std::string_view str) {
    out += '"';
    // Unsigned, so that UTF-8 bytes above 0x7f are not taken for negative control characters; they
    // pass through unchanged.
    for (unsigned char c : str) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

}  // namespace gunline
