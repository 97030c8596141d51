#pragma once
// BossArena: the floor a walking boss keeps to. A walk ends before the boss would pass its
// arena's ends (the arena entry behind the hero and the level's right end, "Lock (1)") or run
// into a wall in the way it moves, whatever length of walk its step asked for. At the ends it
// stops with room for the hero to stand, so that a hero backed against the entry is never
// crushed there by a boss it cannot jump. The boss's own wall ray (along its facing) still ends
// walks as its design says; this is the guard on top.

#include <limits>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace gunline {

class Transform;

struct BossArena {
    static constexpr float kWallMargin = 0.3f;  ///< units kept between the body and a wall
    static constexpr float kEndRoom = 2.2f;     ///< units kept free at each end, for the hero

    float left = -std::numeric_limits<float>::infinity();  ///< world x of the arena's ends
    float right = std::numeric_limits<float>::infinity();

    /// The arena of the loaded level: from its entry (IamCheckFightBoss) to "Lock (1)"; an end
    /// that is missing leaves that side open.
    static BossArena Find();

    /// True when a body `halfWidth` wide at `at`, walking toward `dirX` (its sign), is within
    /// `endRoom` of an arena end or has a wall on `walls` within `halfWidth` + kWallMargin ahead.
    /// A boss that strikes beyond its body keeps the room its reach needs.
    bool blocks(Vec2 at, float dirX, float halfWidth, LayerMask walls,
                float endRoom = kEndRoom) const;
};

}  // namespace gunline
