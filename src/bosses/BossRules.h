#pragma once
// BossRules: the scheme every boss follows, written once. Each boss stays its own behaviour
// class with its own tables and calls these helpers where the scheme applies, so that its own
// deviations stay visible at the call.
//
// A boss's life:
//  1. Hidden — the boss object is in the level from the start and switches itself off shortly
//     after it first runs (deActiveObj). A boss its arena has already woken stays on: the arena
//     may switch on a boss that has never run and send it "activeBoss" before its first frame.
//  2. Introduction — the arena entry switches it on and sends "activeBoss".
//  3. Fighting — a loop of steps; each step draws one of three actions (Choose) and plays its
//     animation, whose completion (or the end of a walk or a sequence) runs the next step. The
//     band of the remaining health (Band) picks the phase's table.
//  4. Dying — the killing hit (TakeHit answers Killed exactly once) stops the boss and plays
//     "die".
//  5. Dropped — when "die" completes: 20 coins of one kind flung out (DropCoins), the screen
//     cleared and the kill counted where the boss does so, the skeleton's object hidden — never
//     the boss's own object, which still runs step 6.
//  6. Finished — delayAndLoadScene: 5 s later the hero's DoneLevel, and the boss object goes.
//
// Trace events: boss_active {boss} as the arena wakes it (IamCheckFightBoss), boss_phase {boss,
// phase}, boss_attack {boss, action}, boss_died {boss} when the drops fly; the hero traces
// level_complete after it.

#include <functional>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace gunline {

class Behaviour;
class MiniBossController;
class RigidBody;
class SceneObject;
class SkeletonAnimation;
class SkeletonAnimController;
class Transform;
struct Collision;

using TemplateName = AssetField<AssetKind::Template>;

/// Where a boss is in the life above; the flags keep each step to once.
struct BossLife {
    bool woken = false;     ///< "activeBoss" has arrived
    bool finished = false;  ///< the drops and the level's end have begun
};

/// The walk of a walking boss: its fields under the names the boss declares them by
/// (`isMoving`, `vel`, `pos0x`, `timeCountingRun`).
struct BossWalk {
    static constexpr float kSpeed = 2;        ///< units/s of every walk
    static constexpr float kMaxWalkTime = 5;  ///< s: a walk ends after this long at the latest

    bool isMoving = false;
    Vec2 vel;                   ///< velocity of the current walk
    float pos0x = 0;            ///< x where the walk began
    float timeCountingRun = 0;  ///< s walked

    /// Declares the four fields under their names.
    void describe(FieldVisitor& f);
    /// Starts a walk at `velocity` from where `boss` stands; false (and nothing changes) while a
    /// walk runs. `freezeRotationOnly` sets the body's constraints to rotation only.
    bool Start(RigidBody* body, const Transform& boss, Vec2 velocity, bool freezeRotationOnly);
    /// One frame of walking: keeps the velocity (`velocity` if given, else `vel`), counts the
    /// time; true when the walk must end: more than kMaxWalkTime walked, more than
    /// `distanceMove` from pos0x, or `wallAhead`.
    bool Step(RigidBody* body, const Transform& boss, float dt, float distanceMove, bool wallAhead,
              const Vec2* velocity = nullptr);
    /// Stops: velocity zero, isMoving false; `freezeX` sets constraints to x and rotation.
    void Stop(RigidBody* body, bool freezeX);
};

class BossRules {
  public:
    static constexpr float kHideDelay = 0.5f;   ///< s after its first frame a boss hides
    static constexpr float kPhase3Below = 30;   ///< % of health: Phase 3 below, Phase 2 at or above
    static constexpr int kDropCount = 20;       ///< coins of a boss's death
    static constexpr float kFinishDelay = 5;    ///< s from the drops to the level's end
    static constexpr int kClearDamage = 10000;  ///< the hero's damage while the screen clears
    static constexpr const char* kDieAnimation = "die";
    static constexpr const char* kBossMusic = "Boss_Fight";  ///< takes over when a boss wakes

    // --- hidden until woken -------------------------------------------------------------
    /// deActiveObj: after `delay` s, switches `boss` off unless `life.woken`.
    static Routine deActiveObj(SceneObject& boss, float delay, const BossLife& life);
    /// "activeBoss" arrived (the arena entry traces boss_active as it sends it): the boss is
    /// woken for good and the boss music takes over from the zone's.
    static void Wake(BossLife& life);

    // --- the loop -----------------------------------------------------------------------
    enum class Band { Phase2, Phase3, Dead };
    /// The band of a remaining health in percent: at or above 30 Phase 2, above 0 Phase 3.
    static Band BandOf(float remainingHP);
    /// The weighted draw of RandomAction: c = the integer part of a uniform real in [0, 100];
    /// c ≤ a gives 0 (the first action), else c ≤ b gives 1, else 2.
    static int Draw(int a, int b);
    template <class Action>
    static Action Choose(int a, int b, Action action1, Action action2, Action action3) {
        switch (Draw(a, b)) {
            case 0:
                return action1;
            case 1:
                return action2;
            default:
                return action3;
        }
    }
    /// The four-way form: c ≤ a gives 0; else c ≤ b gives 1; else c ≤ d gives 2; else 3.
    static int Draw(int a, int b, int d);
    template <class Action>
    static Action Choose(int a, int b, int d, Action action1, Action action2, Action action3,
                         Action action4) {
        switch (Draw(a, b, d)) {
            case 0:
                return action1;
            case 1:
                return action2;
            case 2:
                return action3;
            default:
                return action4;
        }
    }
    /// The phase chooser of the looping bosses: the band of `remainingHP` picks the phase's loop
    /// (`phase2` at or above 30 %, `phase3` below), and nothing runs once health is gone. A band
    /// other than `tracedPhase`, the one the boss traced last, is traced as boss_phase first.
    template <class Phase2, class Phase3>
    static void ChoosePhase(float remainingHP, std::string_view bossName, int& tracedPhase,
                            Phase2&& phase2, Phase3&& phase3) {
        const Band band = BandOf(remainingHP);
        if (band == Band::Dead) return;
        const int phase = band == Band::Phase2 ? 2 : 3;
        if (phase != tracedPhase) TracePhase(bossName, tracedPhase = phase);
        if (phase == 2)
            phase2();
        else
            phase3();
    }
    static void TracePhase(std::string_view bossName, int phase);
    static void TraceAttack(std::string_view bossName, std::string_view action);

    // --- damage and contact ---------------------------------------------------------------
    enum class Hit { Ignored, Hurt, Killed };
    /// Damage intake: nothing once health is at 0 or below; else the hero's PlayerDame comes
    /// off (with the hit flash on `tint`), and the hit that takes health to 0 or below is
    /// Killed — once, however many hits follow.
    static Hit TakeHit(Behaviour& boss, MiniBossController& health, SkeletonAnimation* tint);
    /// What every killing hit tells the hero: the fight is won and its guns stop.
    static void TellHeroBossDone();
    /// The contact kill: the hero (tag "Player") dies; with `onlyOnPlayerLayer`, only while it
    /// is on layer "Player" (not while invulnerable on "NoDie").
    static void ContactKill(const Collision& c, bool onlyOnPlayerLayer);
    /// Something solid (not a trigger zone) on `mask` within `length` of `from` along `dir`: the
    /// wall check of walks and charges; the closed arena entry counts.
    static bool WallAhead(Vec2 from, Vec2 dir, float length, LayerMask mask);
    /// RotateBoss: boss art faces left at a positive x scale; x scale +s when the boss stands
    /// at or right of the hero, −s otherwise. Nothing without a hero.
    static void RotateBoss(Transform& boss, float s = 1);

    // --- the death ------------------------------------------------------------------------
    /// Plays "die" once (no loop, no mixing) with `onEnd`; calls `onEnd` at once when there is
    /// no such animation, so that the level still ends.
    static void PlayDeath(SkeletonAnimController* skeleton, std::function<void()> onEnd);
    enum class DropForce { A, B };
    /// Twenty drops of one kind (coin or silver, drawn once) between the boss and the hero,
    /// each flung once by rule A ((cos θ, sin θ) · 80k) or B ((580 k1 cos θ, 1080 k2 sin θ)).
    /// `raiseRandomly` adds 0.2 × a random 0…9 to each drop's y. Returns the kind drawn
    /// (`randomIndex`: 0 coin, 1 silver) and traces boss_died.
    static int DropCoins(const Transform& boss, std::string_view bossName, const TemplateName& coin,
                         const TemplateName& silver, DropForce rule, bool raiseRandomly = false);
    /// destroyAllEnemyInScreen: every active object tagged "Enemy" gets "playerDamage" at the
    /// hero's damage of 10000, which is then put back.
    static void destroyAllEnemyInScreen();
    /// The boss counts as killed for the missions (NumAllEnemy − 1, NumKillEnemy + 1).
    static void CountBossKill(const SceneObject& boss);
    /// Hides the skeleton's object, unless that is `bossRoot` itself.
    static void HideSkeleton(SkeletonAnimController* skeleton, const SceneObject& bossRoot);
    /// delayAndLoadScene: after `time` s the hero's DoneLevel, then `boss` is destroyed.
    static Routine delayAndLoadScene(SceneObject& boss, float time);
};

}  // namespace gunline
