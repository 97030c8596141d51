#pragma once
// The rules every hero projectile shares: which way the hero faces, where the muzzle is, the
// pooled hit effects and the damage message (targets subtract the hero's current weapon
// damage when it arrives, so a shot in flight deals the damage of the weapon held at impact).

#include <string_view>

#include "platform/core/Math.h"

namespace gunline {

class SceneObject;

namespace heroshot {

/// True while the hero's x scale is negative; false with no hero.
bool facesLeft();
/// A hero projectile: tagged "Bullet", or on the hero's projectile layer (the pooled shots carry
/// their pool's tag, "BulletMachine", "Rocket", …, so the tag alone would miss every weapon).
bool isProjectile(const SceneObject& o);
/// True when `o` is one of the object pool's instances (false with no pool).
bool isPooled(const SceneObject& o);
/// Ends a hero projectile stopped by what it met: a pooled one is switched off, which returns
/// it to its pool (a pool's instance is never destroyed, or the pool would run dry); any other
/// is destroyed at the end of the frame.
void stop(SceneObject& shot);
/// The hero's muzzle in world space (the origin with no hero).
Vec3 firePointPosition();
/// Takes a free pooled object tagged `tag`, puts it at `position` unturned and switches it on.
/// Nothing happens when the pool has none free.
void showPooledEffect(std::string_view tag, Vec3 position);
/// Sends "playerDamage" to `target` and traces the hit.
void sendPlayerDamage(SceneObject& target);
/// Mirrors the projectile's artwork (its first child) without turning the projectile itself.
void mirrorArt(SceneObject& projectile, bool left);

}  // namespace heroshot
}  // namespace gunline
