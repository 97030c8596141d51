#pragma once
// DeathBlasts: a boss's death as an event — explosions burst over its body one after another
// while "die" plays, each with its blast cue, and the camera shakes at the first. The boss
// starts it at the killing hit; it stops with the boss.

#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace gunline {

class Transform;

struct DeathBlasts {
    static constexpr const char* kEffect = "explosion1";  ///< template of one blast
    static constexpr const char* kCue = "fx_explosion";
    static constexpr float kEffectLife = 1;  ///< s a blast stays

    /// `count` blasts at random points of a box `size` (units) centred `offset` from the boss,
    /// one every `every` s.
    static Routine Burst(Transform& boss, Vec2 offset, Vec2 size, int count, float every);
};

}  // namespace gunline
