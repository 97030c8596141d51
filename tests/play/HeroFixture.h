/*
 * Test code and the scene meet in this component's public fields. Calls made through HeroLink
 * write to them or count up, and questions are answered from them, so a test can set dead or
 * defaultWeapon first and read skin or firingSetUps afterwards. It registers itself as
 * HeroLink::Instance when it wakes, so scene code finds it without being given a pointer.
 */
#pragma once
// A stand-in hero for the gameplay tests: it records what the scene asks of it.

#include <string>
#include <vector>

#include "play/HeroLink.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace gunline::testing {

class FixtureHero : public Behaviour, public HeroLink {
    GUNLINE_COMPONENT(FixtureHero)
public:
    bool dead = false;
    bool autoFire = false;
    int defaultWeapon = 1;
    // Stays at -1 until a gun skin is asked for.
    int skin = -1;
    int firingSetUps = 0;
    int flameStops = 0;
    Ref<SceneObject> finger;

    void describe(FieldVisitor& f) override {
        f("dead", dead);
        f("autoFire", autoFire);
        f("defaultWeapon", defaultWeapon);
        f("skin", skin);
        f("firingSetUps", firingSetUps);
        f("finger", finger);
    }
    void Awake() override { HeroLink::Instance = this; }
    void OnDestroy() override {
        if (HeroLink::Instance == this) HeroLink::Instance = nullptr;
    }
    // Repeats the check of OnDestroy for an object that goes without that call. Comparing with
    // this leaves a hero that registered later in place.
    ~FixtureHero() override {
        if (HeroLink::Instance == this) HeroLink::Instance = nullptr;
    }

    bool IsDie() const override { return dead; }
    int DefaultWeapon() const override { return defaultWeapon; }
    void SetDefaultWeapon(int n) override { defaultWeapon = n; }
    void SetAutoFire(bool on) override { autoFire = on; }
    void SetGunSkin(int idGun) override { skin = idGun; }
    void SetUpFiring() override { ++firingSetUps; }
    void StopFlameThrower() override { ++flameStops; }
    SceneObject* FingerPoint() const override { return finger.get(); }
};

}  // namespace gunline::testing
