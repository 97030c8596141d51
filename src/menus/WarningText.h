#pragma once
// WarningText: a warning sprite that blinks, fading to almost nothing and back once a second.

#include "platform/core/Component.h"

namespace gunline {

class WarningText : public Behaviour {
    GUNLINE_COMPONENT(WarningText)
  public:
    static constexpr float kLowAlpha = 0.05f;
    static constexpr float kFadeTime = 1;  ///< s each way

    void Start() override;
};

}  // namespace gunline
