#pragma once
// The game's one random generator. Seeded once (--seed) so that a run replays exactly; the
// sequence depends only on the seed, never on the standard library's distributions.

#include <cstdint>
#include <random>

namespace gunline {

class Random {
  public:
    explicit Random(uint32_t seed = 1) { reseed(seed); }
    void reseed(uint32_t seed) { engine_.seed(seed); }

    /// Uniform float in [min, max], both ends included.
    float range(float min, float max) {
        float t = static_cast<float>(engine_() >> 8) * (1.0f / 16777215.0f);
        return min + (max - min) * t;
    }
    /// Uniform int in [min, max): the maximum is excluded; max <= min gives min.
    int range(int min, int max) {
        if (max <= min) return min;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(engine_() % span));
    }
    /// Uniform float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937 engine_;
};

}  // namespace gunline
