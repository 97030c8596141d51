/*
 * Finds the two ends a walking boss must stay between and tells, before a step, whether the way
 * ahead is closed by an end or a wall.
 */
#include "bosses/BossArena.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"
#include "play/IamCheckFightBoss.h"

namespace gunline {

BossArena BossArena::Find() {
    BossArena arena;
    engine().visitAll([&](SceneObject& o) {
        if (!o.destroyPending() && o.getComponent<IamCheckFightBoss>())
            arena.left = o.transform().position().x;
    });
    // A missing end keeps its infinite default, which no position can reach.
    if (SceneObject* end = engine().find("Lock (1)")) arena.right = end->transform().position().x;
    return arena;
}

bool BossArena::blocks(Vec2 at, float dirX, float halfWidth, LayerMask walls, float endRoom) const {
    if (dirX == 0) return false;
    const float dir = dirX > 0 ? 1.0f : -1.0f;
    // The margin looks a little ahead, so that the frame's step never carries the body over.
    const float front = at.x + dir * (halfWidth + kWallMargin);
    // With right at 8 and 2.2 kept free, a front at 6.3 is past 5.8 and blocks.
    if (front <= left + endRoom || front >= right - endRoom) return true;
    return static_cast<bool>(Physics::raycast(at, {dir, 0}, halfWidth + kWallMargin, walls));
}

}  // namespace gunline
