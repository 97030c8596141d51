#pragma once
// The --trace FILE: one JSON line per game event,
// {"t":2.31,"frame":139,"ev":"life_lost","lives":4}. Game code writes
// `trace("life_lost").add("lives", n);` — when tracing is off the event is an empty object whose
// adds return at once, so the call costs a branch.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gunline {

class TraceEvent {
  public:
    TraceEvent() = default;
    explicit TraceEvent(std::string_view name);
    TraceEvent(TraceEvent&& o) noexcept : line_(std::move(o.line_)), on_(o.on_) { o.on_ = false; }
    TraceEvent(const TraceEvent&) = delete;
    TraceEvent& operator=(const TraceEvent&) = delete;
    ~TraceEvent();

    TraceEvent& add(std::string_view key, std::string_view value);
    TraceEvent& add(std::string_view key, const char* value) {
        return add(key, std::string_view(value));
    }
    TraceEvent& add(std::string_view key, const std::string& value) {
        return add(key, std::string_view(value));
    }
    TraceEvent& add(std::string_view key, bool value);
    TraceEvent& add(std::string_view key, double value);
    template <class T>
    requires std::is_integral_v<T> &&
        (!std::is_same_v<T, bool>)TraceEvent& add(std::string_view key, T value) {
        return addInt(key, static_cast<int64_t>(value));
    }
    TraceEvent& add(std::string_view key, float value) {
        return add(key, static_cast<double>(value));
    }
    /// A list of strings, written as a JSON array.
    TraceEvent& add(std::string_view key, const std::vector<std::string>& values);
    /// A list of numbers or of true/false, written as a JSON array.
    TraceEvent& add(std::string_view key, const std::vector<int>& values);
    TraceEvent& add(std::string_view key, const std::vector<bool>& values);

    explicit operator bool() const { return on_; }

  private:
    TraceEvent& addInt(std::string_view key, int64_t value);
    void key(std::string_view k);
    std::string line_;
    bool on_ = false;
};

class Trace {
  public:
    /// Starts writing to `path` (truncating it); false if it cannot be opened.
    static bool open(const std::string& path);
    /// Flushes and closes the file.
    static void close();
    static bool enabled();
    /// Writes the lines gathered since the last flush in one piece (the engine does this at
    /// the end of every frame).
    static void flush();
    /// Writes one complete line (used by TraceEvent).
    static void writeLine(const std::string& line);
    /// Appends a JSON string literal of `s` to `out`.
    static void appendQuoted(std::string& out, std::string_view s);
};

/// Begins a trace event; it is written when the returned object goes out of scope.
inline TraceEvent trace(std::string_view name) {
    return Trace::enabled() ? TraceEvent(name) : TraceEvent();
}

}  // namespace gunline
