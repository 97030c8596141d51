#pragma once
// LevelLinks: what the destructibles and pickups ask of the rest of the level — the camera
// rail, the HUD, the sound effects, the effect pool, the missions and the bosses (the hero they
// reach through Hero, play/Hero.h). Each link starts out answered by the game's own objects
// (the rail, the gameplay controller, the sound controller, the pool, the missions); a test or
// a boss may set its own answer, and Clear puts the game's answers back. Where the object that
// answers is missing, the action is skipped, as a missing object does: a coin then still pays, a
// box still breaks. The boss links have no game answer until a boss sets them.

#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace gunline {

class SceneObject;

struct LevelLinks {
    LevelLinks() = delete;

    // --- camera rail and HUD -------------------------------------------------------------------
    /// The point collected coins fly to (`PosCoinMove`).
    static std::function<std::optional<Vec3>()> coinTarget;
    /// The HUD's coin counter shows this balance (`score`).
    static std::function<void(int)> showBalance;

    // --- sound, pool, missions ---------------------------------------------------------------
    /// Plays a cue ("fx_coin_pick") once on the effects channel.
    static std::function<void(std::string_view)> playEffect;
    /// Shows the pooled effect with that tag at a point; false when the pool has none.
    static std::function<bool(std::string_view, Vec3)> showPooledEffect;
    /// A gold coin went uncollected (`numCoinMiss` + 1).
    static std::function<void()> coinMissed;

    // --- bosses ------------------------------------------------------------------------------
    /// A crystal of the third boss's arena broke; the argument is the crystal's `boss` object.
    static std::function<void(SceneObject&)> crystalExplode;
    /// Damage of the most recently started straight hero bullet (`BulletDame`).
    static std::function<int()> bulletDamage;
    /// The weak-point boss takes damage (`BossManager.TakeDame`).
    static std::function<void(float)> weakPointBossTakeDame;

    // --- calls with their fallbacks -----------------------------------------------------------
    static void PlayEffect(std::string_view cue) {
        if (playEffect) playEffect(cue);
    }
    /// Every link back to the game's own answer (tests, and the end of a level).
    static void Clear();
};

}  // namespace gunline
