#pragma once
// SniperRules: what the sniper kinds do alike. They stand still, turn toward the hero, fire on
// the "shoot" event of their attack animation and, killed, leave an effect or a burst of coins.
// Each kind calls these at its own step, so its deviations stay visible there.

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace gunline {

class Collider;
class SceneObject;
class Transform;

class SniperRules {
  public:
    static constexpr const char* kShootEvent = "shoot";  ///< the animation event that fires
    static constexpr float kShotTravel = 10;             ///< units a straight shot flies along x
    static constexpr float kEffectLife = 1;              ///< s a death effect stays
    static constexpr const char* kBlastEffect = "EffBulletColEnemy4";  ///< pooled blast

    /// Turns a gunman toward the hero: scale (1, 1, 1), looking toward −x, when it stands at or
    /// right of the hero's x, else (−1, 1, 1). Returns the signed travel of its straight shot
    /// (−kShotTravel or +kShotTravel), or `current` when there is no hero.
    static float FaceHero(Transform& sniper, float current);
    /// Horizontal distance from `sniper` to the hero; infinite without a hero.
    static float HeroDistanceX(const Transform& sniper);
    /// True when `other` belongs to the hero (tag "Player").
    static bool IsHero(const Collider& other);

    /// The straight shot: `bullet` at `muzzle` with `rotationZ`, its local x tweened by `travel`
    /// over `duration` s (Linear), destroyed when it arrives. Null if the template is missing.
    static SceneObject* FireStraightShot(const SceneObject& shooter, const AssetName& bullet,
                                         Vec3 muzzle, float rotationZ, float travel,
                                         float duration);
    /// The "enemy_shot" trace of `shooter` firing from `from`; `dx` says which way and how far.
    static void TraceShot(const SceneObject& shooter, Vec3 from, float dx);

    /// The coin burst of `count` copies of `drop` at `at`. Skipped when the template is missing.
    static void Burst(const AssetName& drop, int count, Vec3 at, float rotationZ = 0);
    /// `effect` at the sniper's position and rotation, gone kEffectLife s later.
    static void DeathEffect(const AssetName& effect, const Transform& at);
    /// The hero's camera shake; nothing without a hero.
    static void ShakeCamera();
    /// The "enemy_died" trace of a death that counts no kill.
    static void TraceUncountedDeath(const SceneObject& sniper);
};

}  // namespace gunline
