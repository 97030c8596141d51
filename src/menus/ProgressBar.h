#pragma once
// ProgressBar: how much of the level is left, on a slider: 1 at the start point, 0 at the end
// point, following the hero's x between them.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Slider;

class ProgressBar : public Behaviour {
    GUNLINE_COMPONENT(ProgressBar)
  public:
    Ref<SceneObject> player;  ///< the hero, found at start when not set
    Ref<Slider> progressBar;  ///< on the same object when not set
    Ref<SceneObject> StartPoint, EndPoint;
    float maxDistance = 0;      ///< units
    float currentDistance = 0;  ///< units

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
};

}  // namespace gunline
