#pragma once
// ShowFPS: a frame-rate label, "fps = 60". It counts real frame time, so it shows the real
// rate while the game clock is slowed or frozen.

#include "platform/core/Component.h"

namespace gunline {

class ShowFPS : public Behaviour {
    GUNLINE_COMPONENT(ShowFPS)
  public:
    static constexpr float kSmoothing = 0.1f;  ///< share of each new frame time in the average

    float deltaTime = 0;  ///< smoothed real frame time, s

    void describe(FieldVisitor& f) override { GUNLINE_FIELD(f, deltaTime); }
    void Update() override;
};

}  // namespace gunline
