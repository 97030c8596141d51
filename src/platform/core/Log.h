#pragma once
// Levelled log lines to stderr and to $XDG_STATE_HOME/gunline/log.txt. Logging never changes
// what the game does; debug lines are dropped unless the level asks for them.

#include <sstream>
#include <string>
#include <string_view>

namespace gunline {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    /// Opens the log file (creating its folder); without it, lines go to stderr only.
    static void openFile(const std::string& path);
    /// The default file: $XDG_STATE_HOME/gunline/log.txt, or ~/.local/state/gunline/log.txt.
    static std::string defaultPath();
    static void setLevel(LogLevel level);
    static LogLevel level();
    /// Lines of at least this level also go to stderr (tests keep stderr quiet with Error).
    static void setConsoleLevel(LogLevel level);
    static void write(LogLevel level, std::string_view line);
    static void close();

    template <class... A>
    static void debug(const A&... a) {
        emit(LogLevel::Debug, a...);
    }
    template <class... A>
    static void info(const A&... a) {
        emit(LogLevel::Info, a...);
    }
    template <class... A>
    static void warn(const A&... a) {
        emit(LogLevel::Warning, a...);
    }
    template <class... A>
    static void error(const A&... a) {
        emit(LogLevel::Error, a...);
    }

  private:
    template <class... A>
    static void emit(LogLevel l, const A&... a) {
        if (l < level()) return;
        std::ostringstream s;
        (s << ... << a);
        write(l, s.str());
    }
};

}  // namespace gunline
