#pragma once
// SkeletonSystem: advances every running SkeletonAnimation in the engine's animate step,
// right after the tweens, on game time (or real time for those that ask). Completion and
// event callbacks fire here.
//
// The app makes one in its start-up step; a test adds its own to its engine.

#include <vector>

#include "platform/core/Engine.h"

namespace gunline {

class SkeletonAnimation;

class SkeletonSystem final : public EngineSystem {
  public:
    static constexpr int kOrder = 21;

    SkeletonSystem() = default;
    ~SkeletonSystem() override;
    SkeletonSystem(const SkeletonSystem&) = delete;
    SkeletonSystem& operator=(const SkeletonSystem&) = delete;

    int order() const override { return kOrder; }
    void animate(float dt, float unscaledDt) override;

  private:
    std::vector<SkeletonAnimation*> running_;  ///< the skeletons of the frame being animated
};

}  // namespace gunline
