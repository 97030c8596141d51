#include "platform/core/Clock.h"

#include <algorithm>

namespace gunline {

void Clock::beginFrame(double unscaledDelta) {
    unscaledDelta_ = std::clamp(unscaledDelta, 0.0, kMaxFrameDelta);
    delta_ = unscaledDelta_ * timeScale_;
    realtime_ += unscaledDelta_;
    time_ += delta_;
    accumulator_ += delta_;
    ++frame_;
}

bool Clock::takeFixedStep() {
    // A tiny tolerance keeps 0.02 s worth of frames from missing a step to rounding.
    if (accumulator_ + 1e-9 < kFixedStep) {
        inFixedStep_ = false;
        return false;
    }
    accumulator_ -= kFixedStep;
    fixedTime_ += kFixedStep;
    inFixedStep_ = true;
    return true;
}

}  // namespace gunline
