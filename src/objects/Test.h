#pragma once
// Test: a pulsing marker. Every 0.5 s it starts a 0.4 s change of scale: down to nothing when
// it is at full size (3, 3, 3), else up to full size, for as long as it runs.

#include "platform/core/Component.h"

namespace gunline {

class Test : public Behaviour {
    GUNLINE_COMPONENT(Test)
  public:
    static constexpr float kFullScale = 3;
    static constexpr float kPulseTime = 0.4f;  ///< s of each shrink or growth
    static constexpr float kPeriod = 0.5f;     ///< s from one start to the next

    bool isBlink = false;  ///< true once full size: the next pulse shrinks

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void StartBlinking();
    void StopBlink();

  private:
    Routine Blink();
    RoutineId blink_ = 0;
};

}  // namespace gunline
