#pragma once
// LevelLinks: what the destructibles and pickups ask of the rest of the level — the hero, the
// camera rail, the HUD, the sound effects, the effect pool, the missions and the bosses. The
// side that answers a link sets it when it starts and clears it when it goes (Clear). A link
// nobody answers skips its action, as a missing object does: a coin then still pays, a box
// still breaks.

#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace gunline {

class SceneObject;

struct LevelLinks {
    LevelLinks() = delete;

    // --- the hero ---------------------------------------------------------------------------
    /// Damage of the hero's current weapon (`PlayerDame`), read at the moment of a hit.
    static inline std::function<int()> heroDamage;
    /// Where the hero is; unset, the object tagged "Player" answers.
    static inline std::function<std::optional<Vec3>()> heroPosition;
    /// The level's coin score + 1, shown on the HUD (`AddCoin`).
    static inline std::function<void()> heroAddCoin;
    /// The coin-pick flash on the hero (`CharacterGold`).
    static inline std::function<void()> heroCoinFlash;
    /// A 0.5 s shake of the camera rail.
    static inline std::function<void()> shakeCamera;

    // --- camera rail and HUD -------------------------------------------------------------------
    /// The point collected coins fly to (`PosCoinMove`).
    static inline std::function<std::optional<Vec3>()> coinTarget;
    /// The HUD's coin counter shows this balance (`score`).
    static inline std::function<void(int)> showBalance;

    // --- sound, pool, missions ---------------------------------------------------------------
    /// Plays a cue ("fx_coin_pick") once on the effects channel.
    static inline std::function<void(std::string_view)> playEffect;
    /// Shows the pooled effect with that tag at a point; false when the pool has none.
    static inline std::function<bool(std::string_view, Vec3)> showPooledEffect;
    /// A gold coin went uncollected (`numCoinMiss` + 1).
    static inline std::function<void()> coinMissed;

    // --- bosses ------------------------------------------------------------------------------
    /// A crystal of the third boss's arena broke; the argument is the crystal's `boss` object.
    static inline std::function<void(SceneObject&)> crystalExplode;
    /// Damage of the most recently started straight hero bullet (`BulletDame`).
    static inline std::function<int()> bulletDamage;
    /// The weak-point boss takes damage (`BossManager.TakeDame`).
    static inline std::function<void(float)> weakPointBossTakeDame;

    // --- calls with their fallbacks -----------------------------------------------------------
    static int HeroDamage() { return heroDamage ? heroDamage() : 0; }
    static std::optional<Vec3> HeroPosition();
    static void PlayEffect(std::string_view cue) {
        if (playEffect) playEffect(cue);
    }
    static void ShakeCamera() {
        if (shakeCamera) shakeCamera();
    }
    /// Every link unset (tests, and the end of a level).
    static void Clear();
};

}  // namespace gunline
