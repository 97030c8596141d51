/*
 * Moves its object toward Target in fixed steps, smoothing x and y separately and leaving z as it
 * is. The speed reached is kept in velocity between steps, so resetting it in mid-glide would make
 * the motion jerk.
 */
#include "play/CameraFollow.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CameraFollow);

void CameraFollow::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, smoothTime);
    GUNLINE_FIELD(f, YMinEnabled);
    GUNLINE_FIELD(f, YminValue);
    GUNLINE_FIELD(f, YmaxEnabled);
    GUNLINE_FIELD(f, YMaxValue);
    GUNLINE_FIELD(f, XMinEnabled);
    GUNLINE_FIELD(f, XMinValue);
    GUNLINE_FIELD(f, XMaxEnabled);
    GUNLINE_FIELD(f, XMaxValue);
    GUNLINE_FIELD(f, Target);
    GUNLINE_FIELD(f, velocity);
}

void CameraFollow::Awake() {
    Instance = this;
}

void CameraFollow::OnDestroy() {
    // A newer camera may already have taken Instance, and must keep it.
    if (Instance == this) Instance = nullptr;
}

// From 0 toward 10 at rest, with smoothTime 0.15 and dt 0.02, omega is 13.3 and decay 0.766, so
// the first step reaches about 0.3 and leaves a velocity near 27.
float CameraFollow::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                               float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A close fit of exp(−x) that stays stable for large steps.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

void CameraFollow::FixedUpdate() {
    if (!Target) return;
    Vec3 goal = Target->position();
    // The bounds limit the goal, not the camera, so it glides to a stop at an edge.
    if (XMinEnabled) goal.x = std::max(goal.x, XMinValue);
    if (XMaxEnabled) goal.x = std::min(goal.x, XMaxValue);
    if (YMinEnabled) goal.y = std::max(goal.y, YminValue);
    if (YmaxEnabled) goal.y = std::min(goal.y, YMaxValue);

    const float dt = gameClock().fixedDeltaTime();
    Vec3 p = transform().position();
    p.x = SmoothDamp(p.x, goal.x, velocity.x, smoothTime, dt);
    p.y = SmoothDamp(p.y, goal.y, velocity.y, smoothTime, dt);
    transform().setPosition(p);
}

}  // namespace gunline
