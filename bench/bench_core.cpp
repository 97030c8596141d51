// One frame of a scene of 2,000 objects, each with a trivial behaviour and a running delayed
// sequence. Reports nanoseconds per object per frame and heap allocations per steady frame.

#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "support/Allocations.h"

using namespace gunline;

namespace {

class Spinner : public Behaviour {
    GUNLINE_COMPONENT(Spinner)
  public:
    float speed = 90;  // degrees/s
    int ticks = 0;

    void Start() override { startRoutine(Tick()); }
    void Update() override { transform().rotateZ(speed * gameClock().deltaTime()); }

  private:
    Routine Tick() {
        for (;;) {
            co_await wait(0.25);
            ++ticks;
        }
    }
};

void BM_CoreFrame(benchmark::State& state) {
    const int kObjects = static_cast<int>(state.range(0));
    Engine engine;
    for (int i = 0; i < kObjects; ++i) {
        SceneObject& o = engine.createObject("Spinner");
        o.addComponent<Spinner>();
        o.transform().setPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
    }
    for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60.0);  // warm up: starts, vector growth

    size_t allocBefore = bench::allocationCount();
    long frames = 0;
    for (auto _ : state) {
        engine.frame(1.0 / 60.0);
        ++frames;
    }
    size_t allocs = bench::allocationCount() - allocBefore;
    // An inverted rate of (object-frames / 1e9) is nanoseconds per object-frame.
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(frames) * kObjects / 1e9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
}

}  // namespace

BENCHMARK(BM_CoreFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
