#pragma once
// HeroLink: what the gameplay scene's own parts ask of the hero. The hero's controller
// implements it and registers itself as Instance while it exists; a scene without a hero (the
// menus) has none, and the callers treat that as a hero that is alive and does nothing.

namespace gunline {

class SceneObject;

class HeroLink {
public:
    virtual ~HeroLink() = default;

    /// The hero of the running scene, or null.
    static inline HeroLink* Instance = nullptr;
    /// True when there is a hero and it is dead.
    static bool HeroIsDead() { return Instance && Instance->IsDie(); }

    virtual bool IsDie() const = 0;
    /// The weapon number (1…7) the default-weapon button equips.
    virtual int DefaultWeapon() const = 0;
    virtual void SetDefaultWeapon(int weaponNumber) = 0;
    /// Switches automatic fire on or off.
    virtual void SetAutoFire(bool on) = 0;
    /// Shows the gun skin of weapon index `idGun` (0…6: "gun01"…"gun07").
    virtual void SetGunSkin(int idGun) = 0;
    /// Makes the firing set-up of the current weapon number (DataGameGlobal::IDBullet).
    virtual void SetUpFiring() = 0;
    /// Arms the hero with its own weapon (number, set-up, skin and default weapon).
    virtual void TakeOwnWeapon() = 0;
    virtual void StopFlameThrower() = 0;
    /// One life granted without charge at game over: the hero revives at once.
    virtual void BuyLifeComplete() = 0;
    /// A revive's shield is up: the hero stays invulnerable until it ends by itself.
    virtual bool Shielded() const = 0;
    /// The point that touches trigger zones for the hero; it follows the hero's layer. May be null.
    virtual SceneObject* FingerPoint() const = 0;
};

}  // namespace gunline
