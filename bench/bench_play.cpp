// Playing a level: the bot plays level 1 on Easy headless, as `gunline --headless --level 1
// --bot` does, twice: once without drawing and once with every frame drawn offscreen at
// 1280×720. Reports game seconds per CPU second, the CPU time of one frame as a share of the
// 16.7 ms a frame may take (p50, p99), heap allocations per steady frame and peak memory.
//
//     build/bench/bench_play [--seconds S] [--level N] [--scene NAME] [--assets DIR]
//
// Steady frames are those after the first ten seconds of game time (intro, spawn and the first
// pooled objects are behind by then).

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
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
    }
    void endFrame() override {
        if (draw_ && renderer) renderer->renderOffscreen();
        if (times.size() < times.capacity()) times.push_back(cpuSeconds() - start_);
        if (engine().clock().time() >= kSteadyAfter) {
            ++steadyFrames;
            steadyAllocations += bench::allocationCount() - allocsAtStart_;
        }
    }

    std::vector<double> times;
    Renderer* renderer = nullptr;
    size_t steadyFrames = 0;
    size_t steadyAllocations = 0;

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

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i =
        std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

long peakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct Setup {
    double seconds = 90;
    int level = 1;
    std::string scene;
    std::string assets;
};

int runOnce(const Setup& s, bool draw) {
    Options o;
    o.headless = true;
    o.level = s.level;
    o.difficulty = 0;
    o.bot = true;
    // Frames, not --seconds: a game over or the completion popup stops the game clock.
    o.frames = static_cast<long>(s.seconds * 60);
    o.scene = s.scene;
    o.assets = s.assets.empty() ? GUNLINE_SOURCE_ASSETS : s.assets;
    o.saveDir = "/tmp/gunline_bench_play";

    FrameMeter meter(static_cast<size_t>(s.seconds * 60) + 1, draw);
    gMeter = &meter;
    double cpu0 = cpuSeconds();
    StartupLayers layers = gameStartup();
    std::vector<StartupStep> tools(layers.tools.begin(), layers.tools.end());
    tools.push_back({"frame meter", startMeter});
    layers.tools = tools;
    int code = runApp(o, layers);
    double cpu = cpuSeconds() - cpu0;
    gMeter = nullptr;

    double gameSeconds = static_cast<double>(meter.times.size()) * kFrameBudget;
    std::printf(
        "%-22s game s per CPU s %8.1f   frame p50 %5.2f %%  p99 %5.2f %% of 16.7 ms   "
        "allocations per steady frame %.2f   peak memory %.1f MB   (%zu frames, exit %d)\n",
        draw ? "offscreen drawing" : "no drawing", cpu > 0 ? gameSeconds / cpu : 0,
        100 * percentile(meter.times, 0.50) / kFrameBudget,
        100 * percentile(meter.times, 0.99) / kFrameBudget,
        meter.steadyFrames
            ? static_cast<double>(meter.steadyAllocations) / static_cast<double>(meter.steadyFrames)
            : 0.0,
        static_cast<double>(peakKilobytes()) / 1024.0, meter.times.size(), code);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Setup s;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seconds"))
            s.seconds = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--level"))
            s.level = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--scene"))
            s.scene = argv[i + 1];
        else if (!std::strcmp(argv[i], "--assets"))
            s.assets = argv[i + 1];
        else {
            std::fprintf(
                stderr,
                "usage: bench_play [--seconds S] [--level N] [--scene NAME] [--assets DIR]\n");
            return 2;
        }
    }
    std::printf("bot on level %d, Easy, %.0f s of game time\n", s.level, s.seconds);
    int a = runOnce(s, false);
    int b = runOnce(s, true);
    return a ? a : b;
}
