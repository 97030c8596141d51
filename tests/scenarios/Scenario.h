#pragma once
// Runs the real game program headless and reads what it wrote (trace lines, the state file).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gunline::scenario {

struct GameRun {
    int exitCode = -1;
    std::string stderrText;
    std::string stdoutText;
    std::vector<nlohmann::json> trace;  ///< one entry per trace line
    nlohmann::json state;               ///< the --state document, if asked for

    /// Trace events named `ev`, in order.
    std::vector<nlohmann::json> events(const std::string& ev) const;
    bool has(const std::string& ev) const { return !events(ev).empty(); }
};

/// Runs build/gunline --headless with `args`, with fresh XDG data and state folders (so a fresh
/// store) and --trace/--state files in a temporary folder of its own.
GameRun runGame(const std::vector<std::string>& args, bool withState = false);

/// A fresh temporary folder for one test.
std::string tempDir(const std::string& label);

}  // namespace gunline::scenario
