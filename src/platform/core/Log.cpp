/*
 * Sends log lines to stderr and, once a file is open, to that file as well. Both outputs share one
 * process-wide state, and each has its own rule: the console compares the line's level with its
 * threshold, while the file takes whatever reaches write. The general level is tested earlier, in
 * the header's emit.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace gunline {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    LogLevel consoleLevel = LogLevel::Info;
    std::ofstream file;
};

// Built on first use, so logging from another file's static initialiser finds it ready.
LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

std::string Log::defaultPath() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset.
    if (const char* s = std::getenv("XDG_STATE_HOME"); s && *s)
        return (fs::path(s) / "gunline" / "log.txt").string();
    if (const char* h = std::getenv("HOME"); h && *h)
        return (fs::path(h) / ".local" / "state" / "gunline" / "log.txt").string();
    return "gunline-log.txt";
}

void Log::openFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code overload keeps a failure from throwing; the open below then shows whether the
    // file is usable.
    fs::create_directories(fs::path(path).parent_path(), ec);
    // Opening a stream that is already open fails, so the old file is closed first.
    state().file.close();
    state().file.open(path, std::ios::app);
    if (!state().file) std::cerr << "gunline: warning: cannot write the log file " << path << "\n";
}

void Log::setLevel(LogLevel level) {
    state().level = level;
}
LogLevel Log::level() {
    return state().level;
}
void Log::setConsoleLevel(LogLevel level) {
    state().consoleLevel = level;
}

void Log::write(LogLevel l, std::string_view line) {
    LogState& s = state();
    if (l >= s.consoleLevel) std::cerr << "gunline: " << levelName(l) << ": " << line << "\n";
    if (s.file.is_open()) {
        s.file << levelName(l) << ": " << line << "\n";
        // Warnings and errors reach the file at once, while lesser lines may wait in the buffer
        // and be lost in a crash.
        if (l >= LogLevel::Warning) s.file.flush();
    }
}

void Log::close() {
    state().file.close();
}

}  // namespace gunline
