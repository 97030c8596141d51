// Firing as the player sees it: auto-fire spacing per weapon with its sound and "shot" events,
// the cooldown gauge, the flame going out, firing stopping after a boss, the weapon pickups,
// and damage read when a shot lands.

#include <gtest/gtest.h>

#include "platform/anim/ParticleSystem.h"
#include "player/PlayerFixture.h"
#include "player/SelectGun.h"

using namespace gunline;
using gunline::testing::DamageProbe;
using gunline::testing::HeroTest;

namespace {

// Each test builds a hero holding a given weapon, feeds it controls and simulated time through the
// fixture, then reads the result from the trace, the object pool or the live components. The trace
// starts before the action whose shots are counted, and starting it again leaves the earlier
// events out, so one test can compare two phases. Checks that only guard later lines are ASSERTs;
// the rest are EXPECTs, so one failure still shows the others.
class Weapons : public HeroTest {};

struct SpacingCase {
    int weapon;
    float coolDown;  ///< s
    double run;      ///< s of auto-fire watched
    const char* sound;
};

class AutoFire : public HeroTest, public ::testing::WithParamInterface<SpacingCase> {};

// The count floor takes the longest gap possible, the cooldown plus one frame. For weapon 7 that
// is 5.0 / 2.017 = 2.48, so at least 2 shots; for weapon 1 it is just under 9, cut to 8.
TEST_P(AutoFire, FiresAtMostOncePerCooldownWithTheWeaponsSound) {
    const SpacingCase& c = GetParam();
    startTrace();
    build(c.weapon);
    toggleAutoFire();
    seconds(c.run);
    auto shots = traced("shot");
    ASSERT_GE(shots.size(), 2u);
    // Starts at 1 because each shot is measured against the one before it; the 1e-4 absorbs
    // rounding in the times.
    for (size_t i = 1; i < shots.size(); ++i)
        EXPECT_GE(shots[i]["t"].get<double>() - shots[i - 1]["t"].get<double>(), c.coolDown - 1e-4)
            << "shot " << i;
    // Frames are 1/60 s, so each gap is the cooldown rounded up to a frame.
    EXPECT_GE(shots.size(), static_cast<size_t>(c.run / (c.coolDown + 1.0 / 60)));
    // Comparing whole lists demands exactly one sound per shot, so a missing, extra or wrong clip
    // fails.
    EXPECT_EQ(gunSounds(), std::vector<std::string>(shots.size(), c.sound));
    EXPECT_EQ(shots[0]["IDBullet"], c.weapon);
    // The hero gets no movement input, so the muzzle read after the run still marks where the
    // first shot left.
    EXPECT_NEAR(shots[0]["x"].get<double>(), muzzle().x, 1e-3);
    EXPECT_NEAR(shots[0]["y"].get<double>(), muzzle().y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Weapons, AutoFire,
                         ::testing::Values(SpacingCase{1, 0.15f, 1.5, "fx_gun01"},
                                           SpacingCase{7, 2.0f, 5.0, "fx_gun07"}));

TEST_F(Weapons, TheEnergyLaunchersFlashComesFromThePoolAndGoesBackAfterItsLife) {
    build(7);
    SceneObject* flash = pool->GetPooledObject("EffectShotgun");
    ASSERT_NE(flash, nullptr);
    // Counted after the fetch above, so an object made by that fetch is not mistaken for growth.
    const size_t made = pool->pooledObjects.size();
    // Calls the shot directly, about 0.25 s apart, although this weapon's cooldown is 2 s: the
    // flash's return is tested without waiting for the control to be ready.
    for (int shot = 0; shot < 3; ++shot) {
        hero->CharacterShoot("");
        EXPECT_TRUE(flash->activeSelf()) << "shot " << shot;
        EXPECT_NEAR(flash->transform().position().x, muzzle().x, 1e-3);
        seconds(0.25);  // past the flash's 0.17 s
        EXPECT_FALSE(flash->activeSelf()) << "shot " << shot;
    }
    EXPECT_EQ(pool->pooledObjects.size(), made) << "the one flash serves every shot";
}

TEST_F(Weapons, TappingTheFireControlNeverOutFiresHoldingIt) {
    constexpr double kRun = 3;  // s; the grenade launcher's cooldown is 0.75 s
    auto shotTimes = [&] {
        std::vector<double> t;
        for (const auto& s : traced("shot")) t.push_back(s["t"].get<double>());
        return t;
    };
    startTrace();
    build(5);
    // 3 s × 60 / 2 gives 90 taps, which fill the same 3 s as the hold below.
    for (int i = 0; i < static_cast<int>(kRun * 60 / 2); ++i) tap("shoot");  // every 2 frames
    // Copied out now, because the second startTrace() begins a fresh trace.
    std::vector<double> tapped = shotTimes();
    ASSERT_GE(tapped.size(), 2u);
    for (size_t i = 1; i < tapped.size(); ++i)
        EXPECT_GE(tapped[i] - tapped[i - 1], 0.75 - 1e-4) << "tapped shot " << i;

    // Longer than the 0.75 s cooldown, so the held run does not begin with a wait left over from
    // the last tap.
    seconds(1);  // ready again
    startTrace();
    Input::get().setControl("shoot", true);
    seconds(kRun);
    Input::get().setControl("shoot", false);
    frames(1);
    EXPECT_LE(tapped.size(), shotTimes().size()) << "held for as long, it fires as often";
}

TEST_F(Weapons, TheGaugeRunsDownOverTheCooldownAfterAShot) {
    build(5);
    tap("shoot");
    EXPECT_TRUE(hero->doCountDown);
    // A little under 0.75, since the frames of the tap itself already run the gauge down.
    EXPECT_GT(hero->timeCountDown, 0.6f);
    seconds(0.4);
    EXPECT_NEAR(hero->timeCountDown, 0.75f - 0.4f, 0.05f);
    // 0.4 + 0.5 = 0.9 s is past the cooldown. The gauge then goes back to the full 0.75, not to 0.
    seconds(0.5);
    EXPECT_FALSE(hero->doCountDown);
    EXPECT_FLOAT_EQ(hero->timeCountDown, 0.75f) << "ready for the next shot";
}

TEST_F(Weapons, TurningAutoFireOffPutsTheFlameOutAtOnce) {
    build(2);
    toggleAutoFire();
    frames(3);
    FirerGunController& f = flame();
    ASSERT_TRUE(f.burning);
    EXPECT_TRUE(f.boxCollider->enabled());
    EXPECT_TRUE(f.pMainFlame->emission());

    // Pressed by hand so that the checks come exactly one frame after the press.
    Input::get().setControl("autoFire", true);
    frames(1);
    EXPECT_FALSE(f.burning);
    EXPECT_FALSE(f.boxCollider->enabled());
    EXPECT_FALSE(f.pMainFlame->emission());
    EXPECT_FALSE(hero->isAutoFire);
    EXPECT_EQ(hero->indexAutoFire, 0);
}

TEST_F(Weapons, AutoFireStopsOnceTheBossIsBeaten) {
    startTrace();
    build(1);
    toggleAutoFire();
    seconds(0.5);
    hero->setAtkBossDone();
    frames(1);
    // Read before the trace restarts; the check on it at the end proves the gun was firing, so the
    // later silence means something.
    size_t fired = traced("shot").size();
    startTrace();
    seconds(1);
    EXPECT_TRUE(traced("shot").empty());
    EXPECT_TRUE(hero->isAutoFire) << "the selector is still on";
    EXPECT_GT(fired, 2u);
}

TEST_F(Weapons, FiringIsIgnoredWhileDead) {
    startTrace();
    build(1);
    hero->CharacterDie();
    tap("shoot");
    EXPECT_TRUE(traced("shot").empty());
    // Looks for the bullet as well as the event, so a shot that left no trace would still be
    // caught.
    EXPECT_EQ(liveCount("BulletMachine"), 0);
}

/// A weapon pickup, as the level holds one: a small body that rests on the ground.
SelectGun& makePickup(Engine& engine, Vec2 at, int weapon) {
    SceneObject& o = engine.createObject("Gun Pickup");
    o.setLayer(layerIndex("Default"));
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<BoxCollider>().setSize({0.6f, 0.6f});
    o.addComponent<RigidBody>().setConstraints(RigidBody::FreezeRotation);
    auto& g = o.addComponent<SelectGun>();
    g.IDGun = weapon;
    g.layerMaskGround = Layers::get().mask({"Ground"});
    return g;
}

TEST_F(Weapons, APickupPutsTheFlameOutAndEquipsItsWeapon) {
    build(2);
    // Held through a Ref because taking the pickup destroys its object; the Ref then tests false,
    // where a plain reference would dangle.
    Ref<SceneObject> pickup(&makePickup(engine, {3, 0.5f}, 5).object());
    settle();
    toggleAutoFire();
    frames(3);
    ASSERT_TRUE(flame().burning);
    // Must be false beforehand, or the check at the end would not show that the pickup set it.
    ASSERT_FALSE(MissionManager::SwitchWeapon);
    tilt(1);
    seconds(0.5);
    tilt(0);
    EXPECT_FALSE(pickup) << "taken";
    EXPECT_FALSE(flame().burning);
    // The two numbers differ by one: weapon 5 is IDBullet 5 but IDGun 4.
    EXPECT_EQ(DataGameGlobal::IDBullet, 5);
    EXPECT_EQ(DataGameGlobal::IDGun, 4);
    EXPECT_EQ(skin(), "gun05");
    EXPECT_FLOAT_EQ(hero->timeAmt, 0.75f);
    EXPECT_TRUE(MissionManager::SwitchWeapon);
}

TEST_F(Weapons, ABuriedPickupRisesOntoTheGroundInOneSecond) {
    // The hero stands at x -10, far from the pickup at x 3, so it cannot take it during the rise.
    build(1, -10);
    // The box is 0.6 high, so centred at -0.4 its top is at -0.1, wholly below the surface at y 0.
    SelectGun& g = makePickup(engine, {3, -0.4f}, 4);
    frames(1);
    ASSERT_TRUE(g.isUnderToUp);
    EXPECT_NEAR(g.hitPoint.y, 1, 1e-3) << "one unit above the surface";
    EXPECT_TRUE(g.body->isKinematic());
    seconds(0.5);
    float y = g.transform().position().y;
    EXPECT_GT(y, -0.4f);
    EXPECT_LT(y, 1);
    // With the frames before, 1.05 s have passed, just over the one second of the rise.
    seconds(0.55);
    EXPECT_FALSE(g.isUnderToUp);
    EXPECT_FALSE(g.body->isKinematic());
    EXPECT_NEAR(g.transform().position().y, 1, 0.1);
    seconds(1);
    // 0.3 is half the box's height, the centre of a box lying on y 0.
    EXPECT_NEAR(g.transform().position().y, 0.3f, 0.05f) << "then it rests on the ground";
}

TEST_F(Weapons, AShotInFlightDealsTheDamageOfTheWeaponHeldAtImpact) {
    build(3);
    // A different damage for each weapon, so the amount received tells which one was read: weapon
    // 3 would give 13, weapon 1 gives 11.
    hero->Dame = {11, 12, 13, 14, 15, 16};
    DamageProbe& target = makeTarget({muzzle().x + 4, muzzle().y});
    tap("shoot");
    ASSERT_EQ(liveCount("BulletSonicSound"), 1);
    pressKey("1");
    // If the shot had already landed, the switch would come too late and the test would prove
    // nothing.
    ASSERT_EQ(target.hits(), 0) << "still in flight";
    seconds(0.5);
    EXPECT_EQ(target.amounts, (std::vector<int>{11}));
    EXPECT_EQ(liveCount("BulletSonicSound"), 0);
    EXPECT_EQ(liveCount("EffBulletColEnemy3"), 1);
}

}  // namespace
