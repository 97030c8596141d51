#pragma once
// What the hero-side shot emitters (Rocket, RosyBullet, CandyBullet, TrishotBullet,
// BarretBullet, WolfFangBullet, VincentBullet) share. Each emitter fires once from the hero's
// muzzle, turned as the muzzle is, and reads the shooter's facing from the shared mailbox
// DataGameGlobal::IsRedirectBullet. Without a hero or a template there is nothing to fire.

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace gunline {

class SceneObject;

namespace shotemitter {

/// A copy of `shot` at the hero's muzzle with the muzzle's rotation; null without either.
SceneObject* fireFromHero(const AssetName& shot);
/// True while the shooter faces −x (IsRedirectBullet).
bool redirected();
/// −1 for a shot toward −x, +1 otherwise.
inline float facingSign() {
    return redirected() ? -1.0f : 1.0f;
}
/// Shows the shot facing the shooter's way: scale (−1, 1, 1) toward −x, (1, 1, 1) otherwise.
void faceShot(SceneObject& shot);

}  // namespace shotemitter
}  // namespace gunline
