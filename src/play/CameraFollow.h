#pragma once
// CameraFollow: a plain follow camera for scenes without the rail (menus, cut scenes): it
// glides after its target with critically damped smoothing, inside optional bounds.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace gunline {

class Transform;

class CameraFollow : public Behaviour {
    GUNLINE_COMPONENT(CameraFollow)
  public:
    static inline CameraFollow* Instance = nullptr;

    float smoothTime = 0.15f;  ///< s, roughly the time to reach the target
    bool YMinEnabled = false;
    float YminValue = 0;
    bool YmaxEnabled = false;
    float YMaxValue = 0;
    bool XMinEnabled = false;
    float XMinValue = 0;
    bool XMaxEnabled = false;
    float XMaxValue = 0;

    Ref<Transform> Target;
    Vec3 velocity{};  ///< units/s, the smoothing's own state

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    /// Critically damped approach of `current` to `target`; `velocity` carries between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float dt);
};

}  // namespace gunline
