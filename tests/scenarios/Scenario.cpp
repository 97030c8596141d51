/*
 * Starts the game binary as a child process, waits for it to end and gathers the files it left
 * into a GameRun. runGame takes a new folder from tempDir, sends the child's output, trace and
 * optional state there, and reads them only after waitpid returns, when they are complete. Tests
 * then pick trace lines by name through events. The wait has no time limit, so the arguments must
 * bring the game to an end.
 */
#include "scenarios/Scenario.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace gunline::scenario {

namespace fs = std::filesystem;

std::vector<nlohmann::json> GameRun::events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (auto& line : trace)
        if (line.value("ev", "") == ev) out.push_back(line);
    return out;
}

// The process id keeps test programs running side by side apart, and the counter keeps calls
// within one program apart. Removing the folder first clears what an earlier process with the same
// id may have left.
std::string tempDir(const std::string& label) {
    static std::atomic<int> counter{0};
    fs::path dir =
        fs::temp_directory_path() /
        ("gunline-" + label + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

GameRun runGame(const std::vector<std::string>& args, bool withState) {
    std::string dir = tempDir("run");
    std::string tracePath = dir + "/trace.jsonl", statePath = dir + "/state.json",
                errPath = dir + "/stderr.txt", outPath = dir + "/stdout.txt";
    std::vector<std::string> argv = {GUNLINE_BINARY, "--headless", "--trace", tracePath};
    if (withState) {
        argv.push_back("--state");
        argv.push_back(statePath);
    }
    argv.insert(argv.end(), args.begin(), args.end());

    // These pointers refer into the strings of argv, so argv must not change from here until the
    // spawn.
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Keep the developer's own log, store and data folders out of tests.
    std::vector<std::string> env = {"XDG_STATE_HOME=" + dir + "/state",
                                    "XDG_DATA_HOME=" + dir + "/data", "HOME=" + dir,
                                    "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        // Dropped because the replacements are already in env; a second HOME would make it unclear
        // which one counts.
        if (kv.rfind("XDG_", 0) == 0 || kv.rfind("HOME=", 0) == 0) continue;
        env.push_back(kv);
    }
    std::vector<char*> cenv;
    for (auto& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);

    GameRun run;
    pid_t pid;
    if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargv.data(), cenv.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A game ended by a signal gives 128 plus its number, so SIGKILL (9) reads as 137. If the
        // spawn fails, exitCode stays -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);

    std::ifstream err(errPath);
    std::stringstream ss;
    ss << err.rdbuf();
    run.stderrText = ss.str();
    std::ifstream out(outPath);
    std::stringstream os;
    os << out.rdbuf();
    run.stdoutText = os.str();
    std::ifstream trace(tracePath);
    for (std::string line; std::getline(trace, line);)
        if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line, nullptr, false));
    if (withState) {
        std::ifstream state(statePath);
        // Without a state file, state stays null.
        if (state) run.state = nlohmann::json::parse(state, nullptr, false);
    }
    return run;
}

}  // namespace gunline::scenario
