#pragma once
// AutoPlayer (--bot): plays a level the way a player at the controls would. Each frame it finds
// the hero (tag "Player"), looks ahead with ray casts for gaps, walls, crates and enemies, and
// presses the game's named controls ("right", "left", "jump", "autoFire") and the axis through
// Input, so that the hero sees nothing but player input and a --record of a bot run replays
// exactly. It reads the hero only as a player reads the screen: where it stands, which way it
// looks and whether the auto-fire button is lit (the hero's declared field "isAutoFire", when it
// has one). On the run it holds the fire button while something to shoot is in front of the
// hero (auto-fire would shoot wherever the hero looks, also while it backs away), waits at a
// gap's edge for an enemy coming on the far side, and jumps an enemy shot about to reach it. It
// fires no faster than the weapon allows, so while the cooldown gauge shows it gives a troop
// coming on more room.
//
// In a boss arena it fights instead of running on: it holds the boss at a distance (backing off
// when it comes close, closing in when it is far), faces it and fires with auto-fire (tapping the
// fire button while that stays dark), jumps shots and traps that
// come at its legs and the boss's troops when they corner it, and steps aside from what falls on
// it or rises under it.
//
// It decides before the input system makes the frame's input, so what it presses in frame N
// is what the hero reads in frame N. It uses game time only, never the wall clock or a random
// source: the same level and seed give the same run.

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace gunline {

class SceneObject;

class AutoPlayer final : public EngineSystem {
  public:
    // --- tuning ------------------------------------------------------------------------
    float gapLookAhead = 1.2f;   ///< units ahead of the hero's front where the ground is probed
    float groundProbe = 6;       ///< units below the hero's feet that still count as ground
    float wallLookAhead = 0.9f;  ///< units ahead of the hero's front that make a wall
    float groundedProbe = 0.2f;  ///< units below the feet within which the hero stands
    float fireRange = 14;        ///< units ahead within which an enemy or a crate is shot
    float fightRange = 13;       ///< units: an enemy this close is fought standing
    float fightHeight = 4;       ///< units above the feet the enemy probes reach
    float maxFightTime = 5;      ///< s standing to fight before leaping on regardless
    float backOffRange = 3.5f;   ///< units: an enemy this close is backed away from
    float reloadBackOff = 6;     ///< units: the same while the weapon's gauge runs down
    float backOffTime = 0.6f;    ///< s of running back
    float backOffRest = 0.8f;    ///< s after backing off before the next back-off
    float stuckTime = 0.7f;      ///< s without forward progress before jumping anyway
    float stuckDistance = 0.3f;  ///< units of progress that count as moving
    float jumpHold = 0.15f;      ///< s the jump control stays held
    float fireRetry = 0.5f;      ///< s between presses of the auto-fire button
    float shootTap = 0.15f;      ///< s between taps of the fire button while auto-fire is dark
    int weapon = 7;              ///< weapon number chosen with its number key (0: keep any)
    float weaponRetry = 1;       ///< s between presses of the weapon's number key
    float dodgeRange = 3;        ///< units ahead of the front within which an enemy shot is jumped
    float landingWatch = 18;     ///< units ahead watched for enemies before a gap is jumped
    float hazardLookAhead = 1.6f;  ///< units ahead of the front where a trap on the floor is jumped
    float jumpRoom = 2.6f;         ///< units ahead kept free of traps and walls while standing
    float bossRange = 24;          ///< units: a boss (waiting or awake) this far ahead is fought
    float bossNear = 11.5f;        ///< units between the hero and the boss's side: closer, back off
    float bossFar = 14;            ///< units: farther, close in
    float dangerRange = 5;         ///< units either side of the hero within which shots count
    float dangerHeight = 10;       ///< units from just below its feet up within which they count
    float shotLookAhead = 0.6f;    ///< s ahead a shot is followed to where it meets the hero
    float jumpReach = 4.5f;        ///< units above its feet a jump takes the hero's body
    float strikeRange = 11;        ///< units either side within which a strike's hit box counts
    float leapGap = 4.2f;          ///< units: a walking boss this close to a cornered hero is leapt
    float leapTime = 0.9f;         ///< s of running toward it through the leap
    float dodgeTime = 0.45f;       ///< s of running away from a trap rising under the hero

    /// What the bot sees this frame.
    struct View {
        bool heroFound = false;
        float x = 0;                    ///< hero's world x
        bool grounded = false;          ///< feet on something solid
        bool gapAhead = false;          ///< no ground ahead within groundProbe
        bool gapBehind = false;         ///< no ground just behind: backing off would fall
        bool falling = false;           ///< moving down
        bool groundUnderFront = false;  ///< ground within groundProbe under the leading edge
        bool groundUnderBack = false;   ///< ... under the trailing edge
        bool wallAhead = false;         ///< something solid in front of the feet
        bool targetAhead = false;       ///< an enemy, crate or rock within fireRange
        bool enemyClose = false;        ///< an enemy within fightRange
        bool enemyTooClose = false;     ///< an enemy within backOffRange
        bool autoFireOn = false;        ///< the auto-fire button is lit
        bool reloading = false;         ///< the cooldown gauge shows: the weapon is not ready
        int weaponInHand = 0;           ///< the weapon number the hero holds (its skin shows it)
        int facing = 1;                 ///< the way the hero looks: +1 right, −1 left
        bool shotIncoming = false;      ///< an enemy shot just ahead at the height of the body
        bool enemyOverGap = false;      ///< an enemy within landingWatch ahead
        bool hazardAhead = false;       ///< a trap on the floor just ahead: jumped like a wall
        bool tooCloseToJump = false;    ///< a trap or a wall nearer than a standing hero can clear
        // A boss fight:
        bool bossAhead = false;    ///< a boss that is still alive stands within bossRange
        bool bossAwake = false;    ///< ... and its arena has woken it
        int bossSide = 1;          ///< +1 the boss is to the right, −1 to the left
        float bossGap = 0;         ///< units from the hero's side to the boss's near side
        bool wallBehind = false;   ///< something solid just behind the hero (away from the boss)
        bool dangerLow = false;    ///< a shot or trap comes at the hero's legs: jump it
        bool dangerHigh = false;   ///< one comes where a jump would take the hero
        bool dangerAbove = false;  ///< something falls on the hero: step aside
        float dangerAboveX = 0;    ///< ... at this x
        bool dangerUnder = false;  ///< a trap rose at the hero's feet: run
        float dangerUnderX = 0;    ///< ... at this x
    };

    /// What the bot does this frame.
    struct Decision {
        float axis = 0;         ///< −1 left, 0 stand, 1 right
        bool jump = false;      ///< the jump control is held
        bool autoFire = false;  ///< the auto-fire control is held (a press toggles it)
        bool shoot = false;     ///< the fire control is held (each press is one shot)
        int weaponKey = 0;      ///< the number key held this frame (0: none)
    };

    AutoPlayer() = default;

    /// Before the input system (−1000): presses land in the same frame.
    int order() const override { return -1100; }
    void beginFrame() override;

    /// The hero: the active object tagged "Player" (on layer "Player" or "NoDie").
    static SceneObject* findHero();
    /// The level's boss: an object tagged "Enemy" on layer "Miniboss", waiting (switched off) or
    /// fighting; null once there is none, or once it has died (its body no longer collides).
    static SceneObject* findBoss();
    /// Looks ahead of the hero in the direction it runs.
    View look(const SceneObject& hero) const;
    /// The next decision from what is seen at game time `now`. Keeps the bot's own memory
    /// (jump held, progress, fight time), so it is called once per frame.
    Decision decide(const View& v, double now);
    /// Presses and releases the controls so that they match `d`.
    static void apply(const Decision& d, const Decision& previous);

  private:
    /// The fight with a boss in view (View::bossAhead).
    Decision decideBoss(const View& v, double now);
    /// Auto-fire and the weapon key, in a boss fight.
    void pressFire(const View& v, double now, bool target, Decision& d);
    /// The weapon of choice, by its number key.
    void chooseWeapon(const View& v, double now, Decision& d);
    /// On the run: the fire control held while something to shoot is in front of the hero.
    void aim(const View& v, double now, Decision& d);
    /// A hero left facing backwards (a back-off cut short by a gap behind it) cannot shoot what
    /// it stands to fight: one frame of running ahead turns it round.
    void faceTheFight(const View& v, Decision& d) const;
    /// At the edge of a gap with an enemy coming on the far side, the bot waits for it there
    /// rather than landing beside it.
    static bool holdAtGap(const View& v) { return v.gapAhead && v.grounded && v.enemyOverGap; }
    /// A small trap on the floor just ahead (spikes, an acid pool, a saw): what a player sees as
    /// something to jump, not the large unseen zones that set traps and enemies off.
    bool trapOnTheFloor(Vec2 front, float feet, float dir, float range) const;
    /// A hero that stands to fight right in front of a trap or a wall could not jump it from
    /// there: it steps back first.
    static void keepJumpRoom(const View& v, float ahead, Decision& d) {
        if (d.axis == 0 && v.grounded && v.tooCloseToJump && !v.gapBehind) d.axis = -ahead;
    }
    /// An enemy shot about to reach the body is jumped, standing or running.
    static bool dodge(const View& v) { return v.shotIncoming && v.grounded && !v.gapBehind; }
    /// Ground, platforms, crates and rocks: what the hero stands on and runs into.
    LayerMask solidMask() const;
    LayerMask enemyMask() const;
    LayerMask obstacleMask() const;

    int direction_ = 1;
    Decision last_;
    double jumpPressedAt_ = -1;
    bool jumpReleased_ = true;
    double lastFirePress_ = -1e9;
    double lastShootTap_ = -1e9;
    double lastWeaponPress_ = -1e9;
    double progressAt_ = 0;
    float progressX_ = 0;
    double fightSince_ = -1;
    double backOffUntil_ = -1;
    double dodgeUntil_ = -1;
    double leapUntil_ = -1;
    float dodgeAxis_ = 0;
};

}  // namespace gunline
