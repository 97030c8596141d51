#pragma once
// EnemyRules: what every enemy and boss does alike, written once.
//
//  - Health scales with the difficulty once, at the enemy's start: ×1 Easy, ×2 Normal, ×4 Hard
//    (any other difficulty value leaves it), and current health starts at the scaled maximum.
//  - Damage arrives as the message "playerDamage" without an argument; the amount is the
//    hero's PlayerDame at the moment of receipt (Hero::Damage()).
//  - A hit flashes the skeleton red for 0.2 s (ChangeColor).
//  - Walking troops show the damage as a floating number, the "DameTxt" template.
//  - A kill counts for the missions exactly once (CountKill): one enemy fewer alive, one more
//    killed, and one more on the hero's own tally.
//
// The mission counters and the object pool are reached through here, and the hero through
// Hero (play/Hero.h), so that every enemy asks them the same way and skips quietly when one of
// them is missing.

#include <functional>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace gunline {

class Behaviour;
class SceneObject;
class SkeletonAnimation;
class TrackEntry;
class Transform;

class EnemyRules {
  public:
    static constexpr float kFlashTime = 0.2f;  ///< s the hit tint stays red
    static constexpr const char* kDamageMessage = "playerDamage";
    static constexpr const char* kDamageNumber = "DameTxt";  ///< template of the floating number
    static constexpr float kNumberScale = 1.5f;              ///< the number grows to this scale…
    static constexpr float kNumberGrowTime = 1;              ///< …over this many s (OutBack)
    static constexpr float kNumberRise = 1;          ///< units it rises over kNumberGrowTime
    static constexpr float kNumberFadeDelay = 0.5f;  ///< s before it starts to fade
    static constexpr float kNumberFadeTime = 0.5f;   ///< s of the fade to transparent
    static constexpr int kNumberSortingOrder = 50;   ///< above the troops on layer "Enemy"

    // --- difficulty --------------------------------------------------------------------
    /// Health multiplier of a DataGameGlobal::DifficultLevel value.
    static int DifficultyMultiplier(int difficultLevel);
    /// CheckLevelHealthEnemy: `maxHealth` scaled for the current difficulty.
    static int CheckLevelHealthEnemy(int maxHealth);

    // --- hits --------------------------------------------------------------------------
    /// Hit flash: red now, white again kFlashTime later, as a sequence of `owner` (so it stops
    /// with the enemy). A null skeleton flashes nothing.
    static void ChangeColor(Behaviour& owner, SkeletonAnimation* skeleton);
    /// The floating damage number at `point`: the hero's PlayerDame, growing, rising and
    /// fading, then gone. Skipped when the "DameTxt" template is missing.
    static void addEffectTextDamage(Vec2 point);
    /// The hit rule every enemy shares: `health` loses the hero's damage of this moment and the
    /// hit is traced ("hit"). Whether a hit counts at all (a dead enemy may still flash, or be
    /// hit again) is each class's own guard, at its call. Returns the amount taken.
    static int TakeHeroHit(const SceneObject& target, int& health);
    /// The "hit" trace event of a damaged enemy.
    static void TraceHit(const SceneObject& target, int amount, int hp);

    // --- kills ---------------------------------------------------------------------------
    /// The enemy's death counts once for the missions and on the hero's tally; traces
    /// "enemy_died".
    static void CountKill(const SceneObject& enemy);
    /// An enemy released during play (a splitting troop's children) joins the count alive.
    static void CountSpawned();

    // --- the hero ------------------------------------------------------------------------
    /// The hero's death (it ignores the call while dead or invulnerable); skipped without one.
    static void KillHero();
    /// True for an object on the layer "Player" (the hero while it can be hurt).
    static bool OnPlayerLayer(const SceneObject& object);

    // --- shared helpers ------------------------------------------------------------------
    /// Replaces track 0's animation at once (no mixing, no delay), even the one playing;
    /// `onEnd` is called when it completes, once. Goes through the SkeletonAnimController on
    /// the skeleton's object (PlayAnimBoss) where there is one. Null if there is no skeleton or
    /// no such animation.
    static TrackEntry* PlayAnim(SkeletonAnimation* skeleton, std::string_view name, bool loop,
                                std::function<void()> onEnd = {});
    /// Shows a pooled effect ("EffBulletColEnemy"...) at `position`, upright; skipped when the
    /// pool has none to give.
    static void ShowPooledEffect(std::string_view tag, Vec3 position);
    /// A random whole number in [lo, hi], both ends included.
    static int RandomWhole(int lo, int hi);

  private:
    static Routine FlashBack(Ref<SkeletonAnimation> skeleton);
};

}  // namespace gunline
