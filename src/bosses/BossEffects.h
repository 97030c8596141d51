#pragma once
// What the second and third bosses show and sound alike: their cues, and the blasts that make
// a death an event (bursts over the body, a shake of the camera, the boom).

#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace gunline {

class Transform;

namespace bosseffects {

inline constexpr const char* kBlast = "explosion1";           ///< template of a blast
inline constexpr const char* kSparks = "EffBulletColEnemy4";  ///< pooled sparks with it
inline constexpr float kBlastScale = 1.8f;                    ///< a boss's blasts are big
inline constexpr float kBlastLife = 0.6f;                     ///< s a blast stays
inline constexpr const char* kDeathCue = "fx_explosion";

/// Plays a cue once on the effects channel.
void Cue(std::string_view name);
/// `count` bursts `gap` s apart at random points of the box `halfSize` about `centre` (in the
/// boss's space), each with a camera shake, the first and the last with the boom.
Routine DeathBlasts(Transform& boss, Vec2 centre, Vec2 halfSize, int count, float gap);

}  // namespace bosseffects
}  // namespace gunline
