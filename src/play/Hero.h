#pragma once
// Hero: the hero as every other part of the game reaches it — enemies, bosses, pickups, the
// camera rail, the gameplay controller, the menus. It is the one way there: the hero's
// controller puts itself into its scene while it exists, and Hero::Find() asks the loaded
// scenes for it. A test puts its own hero in (Hero::PutIn) and overrides what it is asked.
//
// The one rule for "a live hero": one whose object is not being destroyed. Find() answers null
// otherwise, and before the hero first wakes (the gameplay scene keeps it switched off until it
// drops in; the menus have none); every caller then skips its action, as for any missing
// object. Whoever holds the hero's object (the gameplay controller, from its scene) reaches it
// through Of(), under the same rule, also before it wakes. A hero that is dead (isDead) is still
// found: what it ignores while dead, it ignores itself (CharacterDie).
//
//     if (Hero* hero = Hero::Find()) hero->CharacterDie();
//     int amount = Hero::Damage();  // the shorthand: 0 without a hero

#include <functional>

#include "platform/core/Math.h"

namespace gunline {

class Scene;
class SceneObject;
class Transform;

class Hero {
  public:
    virtual ~Hero() = default;

    // --- finding it ----------------------------------------------------------------------
    /// The live hero of the loaded scenes, or null.
    static Hero* Find();
    /// The live hero that `object` carries, or null.
    static Hero* Of(SceneObject* object);
    /// The hero's object, or null without a live hero (or a stand-in without one).
    static SceneObject* Object();
    /// Damage of the hero's current weapon (`PlayerDame`) at this moment; 0 without a hero.
    static int Damage();
    /// Puts `hero` into `scene` in place of any other; TakeOut removes it if it is still there.
    static void PutIn(Scene& scene, Hero& hero);
    static void TakeOut(Scene& scene, const Hero& hero);

    // --- what it is ------------------------------------------------------------------------
    /// The object that carries the hero (position, layer, facing); a stand-in may have none.
    virtual SceneObject* heroObject() = 0;
    /// True once a lethal hit has landed and until the revive.
    virtual bool isDead() const { return false; }
    /// Lives left (`CurrentLife`).
    virtual int livesLeft() const { return 0; }
    /// Damage of the current weapon (`PlayerDame`), read by targets at impact.
    virtual int weaponDamage() const { return 0; }
    /// Overrides `PlayerDame` until the weapon is set up again (a boss's screen clear sets
    /// it high for one round of messages and puts it back).
    virtual void setWeaponDamage(int /*amount*/) {}
    /// The muzzle every hero projectile starts at; may be null.
    virtual Transform* muzzle() { return nullptr; }
    /// The point that touches trigger zones for the hero; it follows the hero's layer.
    virtual SceneObject* FingerPoint() const { return nullptr; }
    /// Running or jumping (the camera rail leads it further).
    virtual bool isMoving() const { return false; }
    /// False while the camera rail must not follow it (a boss fight holds the camera).
    virtual bool cameraFollows() const { return true; }

    // --- life and death ---------------------------------------------------------------------
    /// A lethal hit: one life, then revive or game over; ignored while dead or on "NoDie".
    virtual void CharacterDie() {}
    /// Removes lives without a death (a few hazards).
    virtual void TakeDame(int /*amount*/) {}
    /// A kill goes on the hero's own tally (`numEnemyKill`).
    virtual void countKill() {}
    /// The level is won (the exit, or a beaten boss).
    virtual void DoneLevel() {}
    /// A revive's shield is up: the hero stays invulnerable until it ends by itself.
    virtual bool Shielded() const { return false; }
    /// One life granted without charge at game over: the hero revives at once.
    virtual void BuyLifeComplete() {}

    // --- coins, camera, checkpoints, boss arenas ------------------------------------------------
    /// The level's coin score + 1, shown on the HUD.
    virtual void AddCoin() {}
    /// The coin-pick flash on the hero (`CharacterGold`).
    virtual void coinFlash() {}
    /// A 0.5 s shake of the camera rail.
    virtual void shakeCamera() {}
    /// A revive point was passed.
    virtual void addCheckPoint(Vec3 /*point*/) {}
    /// The hero entered a boss arena at its present position (`PosCheckFightBoss`).
    virtual void markBossArenaEntry() {}
    /// The boss warning overlay; `callback` when it completes (at once without an overlay).
    virtual void playWarningEffect(std::function<void()> callback) {
        if (callback) callback();
    }
    /// The boss fight began (`isAtkBoss`) / was won (`isAtkBossDone`).
    virtual void setAtkBoss() {}
    virtual void setAtkBossDone() {}

    // --- weapons ---------------------------------------------------------------------------------
    /// The weapon number (1…7) the default-weapon button equips.
    virtual int DefaultWeapon() const { return 1; }
    virtual void SetDefaultWeapon(int /*weaponNumber*/) {}
    /// Lets automatic fire be toggled on or off.
    virtual void SetAutoFire(bool /*on*/) {}
    /// Shows the gun skin of weapon index `idGun` (0…6: "gun01"…"gun07").
    virtual void SetGunSkin(int /*idGun*/) {}
    /// Makes the firing set-up of the current weapon number (DataGameGlobal::IDBullet).
    virtual void SetUpFiring() {}
    /// Arms the hero with its own weapon (number, set-up, skin and default weapon).
    virtual void TakeOwnWeapon() {}
    /// Every weapon stops firing.
    virtual void stopAllGun() {}
    virtual void StopFlameThrower() {}
};

}  // namespace gunline
