#pragma once
// FitScaleToScreen: stretches its object once, at start, so that the span between two marker
// children (its fourth and fifth) fills the screen of the main camera.

#include "platform/core/Component.h"

namespace gunline {

class FitScaleToScreen : public Behaviour {
    GUNLINE_COMPONENT(FitScaleToScreen)
  public:
    static constexpr int kFirstMarker = 3;    ///< child index
    static constexpr float kMinSpan = 0.01f;  ///< pixels, least span counted

    void Start() override;
};

}  // namespace gunline
