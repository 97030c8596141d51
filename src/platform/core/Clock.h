#pragma once
// Game time and real time. Game time is real time multiplied by the time scale: 0 freezes game
// time, physics steps and game-time waits while real-time waits go on; 0.1 is slow motion.
// Physics runs in fixed steps of game time taken from an accumulator.

namespace gunline {

class Clock {
  public:
    static constexpr double kFixedStep = 0.02;  ///< seconds of game time per physics step
    static constexpr double kMaxFrameDelta =
        0.3333;  ///< frame time cap, seconds (avoids a spiral after a stall)

    /// Starts a frame that lasted `unscaledDelta` real seconds.
    void beginFrame(double unscaledDelta);
    /// True while another fixed step is due this frame; each true takes one step of game time.
    bool takeFixedStep();

    float deltaTime() const { return static_cast<float>(delta_); }  ///< game seconds this frame
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
    double time() const { return time_; }  ///< game seconds since start
    double fixedTime() const { return fixedTime_; }
    double realtime() const { return realtime_; }  ///< real seconds since start
    long frameCount() const { return frame_; }
    bool inFixedStep() const { return inFixedStep_; }

    float timeScale() const { return static_cast<float>(timeScale_); }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    void endFixedSteps() { inFixedStep_ = false; }

  private:
    double timeScale_ = 1;
    double delta_ = 0, unscaledDelta_ = 0;
    double time_ = 0, realtime_ = 0, fixedTime_ = 0;
    double accumulator_ = 0;
    long frame_ = -1;
    bool inFixedStep_ = false;
};

}  // namespace gunline
