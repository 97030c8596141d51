// Playing a level: the bot plays level 1 on Easy headless, as `gunline --headless --level 1
// --bot` does, twice: once without drawing and once with every frame drawn offscreen at
// 1280×720. Reports game seconds per CPU second, the CPU time of one frame as a share of the
// 16.7 ms a frame may take (p50, p99), heap allocations per steady frame and peak memory.
//
//     build/bench/bench_play [--seconds S] [--level N] [--scene NAME] [--assets DIR] [--undrawn]
//
// --undrawn leaves out the drawn runs (a quick look at the undrawn figures).
//
// Steady frames are those after the first ten seconds of game time (intro, spawn and the first
// pooled objects are behind by then).

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "GameStartup.h"
#include "platform/app/App.h"
#include "platform/app/Startup.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "support/Allocations.h"
#include "support/Figures.h"

using namespace gunline;

namespace {

constexpr double kFrameBudget = 1.0 / 60.0;
constexpr double kSteadyAfter = 10;  ///< s of game time before frames count as steady

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Times every frame from the first system call of the frame to the last; draws the frame
/// offscreen at its end when asked.
class FrameMeter final : public EngineSystem {
  public:
    FrameMeter(size_t frames, bool draw) : draw_(draw) { times.reserve(frames + 16); }

    int order() const override { return -1'000'000; }
    void beginFrame() override {
        start_ = cpuSeconds();
        allocsAtStart_ = bench::allocationCount();
        if (traceSteady && engine().clock().time() >= kSteadyAfter) bench::traceAllocations(true);
    }
    void endFrame() override {
        if (draw_ && renderer) renderer->drawOffscreenFrame();
        if (times.size() < times.capacity()) times.push_back(cpuSeconds() - start_);
        if (engine().clock().time() < kSteadyAfter && !times.empty() &&
            times.back() >= times[playStart])
            playStart = times.size() - 1;
        bench::traceAllocations(false);
        if (engine().clock().time() >= kSteadyAfter) {
            ++steadyFrames;
            steadyAllocations += bench::allocationCount() - allocsAtStart_;
        }
    }

    std::vector<double> times;
    Renderer* renderer = nullptr;
    bool traceSteady = std::getenv("BENCH_TRACE_ALLOCATIONS") != nullptr;
    size_t steadyFrames = 0;
    size_t steadyAllocations = 0;
    /// The frame that built the level (the longest of the first seconds): play begins there.
    size_t playStart = 0;

  private:
    bool draw_;
    double start_ = 0;
    size_t allocsAtStart_ = 0;
};

/// The meter of the run in progress; the start-up step below hands it to the engine.
FrameMeter* gMeter = nullptr;

/// The last of the tools' steps, when the renderer is in place.
void startMeter(AppContext& app) {
    if (!gMeter) return;
    gMeter->renderer = app.engine.system<Renderer>();
    app.engine.addSystem(*gMeter);
}

struct Setup {
    double seconds = 90;
    int level = 1;
    std::string scene;
    std::string assets;
    bool undrawnOnly = false;
};

struct Run {
    double gameSecondsPerCpuSecond = 0;
    double p50 = 0, p99 = 0;       ///< ms of CPU per frame
    double slowestAfterFirst = 0;  ///< ms
    double loadFrame = 0;          ///< ms: the frame that loads the level's scene
    double allocationsPerSteadyFrame = 0;
    double peakMegabytes = 0;
    size_t frames = 0;
    int exitCode = 0;
};

Run runOnce(const Setup& s, bool draw) {
    Options o;
    o.headless = true;
    o.level = s.level;
    o.difficulty = 0;
    o.bot = true;
    o.seed = 1;
    // Frames, not --seconds: a game over or the completion popup stops the game clock.
    o.frames = static_cast<long>(s.seconds * 60);
    o.scene = s.scene;
    o.assets = s.assets.empty() ? GUNLINE_SOURCE_ASSETS : s.assets;
    o.saveDir = bench::freshFolder("gunline_bench_play");

    FrameMeter meter(static_cast<size_t>(s.seconds * 60) + 1, draw);
    gMeter = &meter;
    double cpu0 = cpuSeconds();
    StartupLayers layers = gameStartup();
    std::vector<StartupStep> tools(layers.tools.begin(), layers.tools.end());
    tools.push_back({"frame meter", startMeter});
    layers.tools = tools;
    Run r;
    r.exitCode = runApp(o, layers);
    double cpu = cpuSeconds() - cpu0;
    gMeter = nullptr;
    if (meter.traceSteady) bench::printAllocationStacks();

    r.frames = meter.times.size();
    double gameSeconds = static_cast<double>(r.frames) * kFrameBudget;
    r.gameSecondsPerCpuSecond = cpu > 0 ? gameSeconds / cpu : 0;
    r.p50 = 1e3 * bench::percentile(meter.times, 0.50);
    r.p99 = 1e3 * bench::percentile(meter.times, 0.99);
    // The first frame of play builds the level; every later one should be a plain frame.
    if (meter.playStart < meter.times.size()) r.loadFrame = 1e3 * meter.times[meter.playStart];
    for (size_t i = meter.playStart + 1; i < meter.times.size(); ++i)
        r.slowestAfterFirst = std::max(r.slowestAfterFirst, 1e3 * meter.times[i]);
    r.allocationsPerSteadyFrame =
        meter.steadyFrames
            ? static_cast<double>(meter.steadyAllocations) / static_cast<double>(meter.steadyFrames)
            : 0.0;
    r.peakMegabytes = bench::peakMegabytes();
    return r;
}

/// Runs in a child process of its own, so that each run's peak memory is its own.
Run runApart(const Setup& s, bool draw) {
    int fd[2];
    if (pipe(fd) != 0) return runOnce(s, draw);
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        close(fd[0]);
        Run r = runOnce(s, draw);
        ssize_t n = write(fd[1], &r, sizeof r);
        _exit(n == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(fd[1]);
    Run r;
    r.exitCode = -1;
    if (child > 0) {
        if (read(fd[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) r.exitCode = -1;
        int status = 0;
        waitpid(child, &status, 0);
    }
    close(fd[0]);
    return r;
}

/// The game program beside the benchmarks (build/gunline).
std::string gameProgram() {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "gunline";
    self[n] = '\0';
    std::string dir(self);
    dir = dir.substr(0, dir.rfind('/'));
    return dir + "/../gunline";
}

/// Peak memory of the game program itself, run headless with the bot; -1 if it fails.
double gamePeakMegabytes(const Setup& s, bool screenshot) {
    long frames = static_cast<long>(s.seconds * 60);
    std::string program = gameProgram(), level = std::to_string(s.level),
                frameText = std::to_string(frames),
                saveDir = bench::freshFolder("gunline_bench_play"),
                shot = saveDir + "/shot.png@" + std::to_string(frames - 10);
    std::vector<const char*> args = {
        program.c_str(), "--headless", "--level", level.c_str(), "--difficulty",    "0",
        "--bot",         "--seed",     "1",       "--frames",    frameText.c_str(), "--save-dir",
        saveDir.c_str()};
    if (screenshot) {
        args.push_back("--screenshot");
        args.push_back(shot.c_str());
    }
    args.push_back(nullptr);
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 1), dup2(null, 2);
        execv(args[0], const_cast<char* const*>(args.data()));
        _exit(127);
    }
    if (child < 0) return -1;
    int status = 0;
    rusage u{};
    if (wait4(child, &status, 0, &u) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    Setup s;
    bench::Figures figures("bench_play", argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--figures")) continue;
        if (i + 1 < argc && !std::strcmp(argv[i], "--seconds"))
            s.seconds = std::atof(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--level"))
            s.level = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--scene"))
            s.scene = argv[++i];
        else if (i + 1 < argc && !std::strcmp(argv[i], "--assets"))
            s.assets = argv[++i];
        else if (!std::strcmp(argv[i], "--undrawn"))
            s.undrawnOnly = true;
        else {
            std::fprintf(stderr,
                         "usage: bench_play [--seconds S] [--level N] [--scene NAME] [--assets "
                         "DIR] [--undrawn] [--figures]\n");
            return 2;
        }
    }
    figures.detail("bot on level %d, Easy, %.0f s of game time", s.level, s.seconds);
    const Run bare = runApart(s, false);
    const Run drawn = s.undrawnOnly ? Run{} : runApart(s, true);
    for (const Run* r : {&bare, &drawn}) {
        if (r == &drawn && s.undrawnOnly) continue;
        figures.detail(
            "%-18s game s per CPU s %8.1f   frame p50 %6.3f ms  p99 %6.3f ms   slowest "
            "after the first %6.3f ms   allocations per steady frame %.2f   peak "
            "memory %.1f MB   (%zu frames, exit %d)",
            r == &bare ? "no drawing" : "offscreen drawing", r->gameSecondsPerCpuSecond, r->p50,
            r->p99, r->slowestAfterFirst, r->allocationsPerSteadyFrame, r->peakMegabytes, r->frames,
            r->exitCode);
    }
    std::string level = "bot on level " + std::to_string(s.level);
    figures.add(level + ", undrawn: allocations per steady frame", bare.allocationsPerSteadyFrame,
                "", "0", 0);
    figures.add(level + ", undrawn: slowest frame of play after the first", bare.slowestAfterFirst,
                "ms", "<= 2", 2);
    figures.note(level + ", undrawn: frame p50", bare.p50, "ms");
    figures.add(level + ": the frame that loads the scene and level", bare.loadFrame, "ms", "<= 10",
                10);
    const double gameHeadless = gamePeakMegabytes(s, false);
    if (s.undrawnOnly) {
        figures.add("gunline --headless --bot, level " + std::to_string(s.level) + ": peak memory",
                    gameHeadless, "MB", "<= 24", 24);
        figures.finish();
        return bare.exitCode;
    }
    const double gameShot = gamePeakMegabytes(s, true);
    figures.detail(
        "the game program (%s), headless with the bot: peak memory %.1f MB; with one "
        "screenshot %.1f MB",
        gameProgram().c_str(), gameHeadless, gameShot);
    figures.add("gunline --headless --bot, level " + std::to_string(s.level) + ": peak memory",
                gameHeadless, "MB", "<= 24", 24);
    figures.add("the same with one --screenshot: peak memory", gameShot, "MB", "<= 48", 48);
    figures.add(level + ", drawn: allocations per steady frame", drawn.allocationsPerSteadyFrame,
                "", "<= 10", 10);
    figures.add(level + ", every frame drawn: peak memory", drawn.peakMegabytes, "MB", "<= 48", 48);
    figures.finish();
    return bare.exitCode ? bare.exitCode : drawn.exitCode;
}
