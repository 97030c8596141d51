// The hero's projectiles in flight: direction by facing, range, what a hit sends and shows,
// return to the pool, the shotgun's fan, the grenade's burst, the rocket's homing, the flame's
// damage ticks and the beam's reach.

#include <gtest/gtest.h>

#include <cmath>

#include "objects/Rock.h"
#include "platform/assets/Template.h"
#include "player/Bullet5.h"
#include "player/MyRocketFull.h"
#include "player/PlayerFixture.h"
#include "player/RadiateBullet.h"

using namespace gunline;
using gunline::testing::DamageProbe;
using gunline::testing::HeroTest;

namespace {

// Shared ground for the flight tests. Each test builds a hero with one weapon number, fires it
// with one "shoot" tap or by toggling auto fire, and looks the projectiles up by name through
// live() and liveCount(). The helpers turn the hero and measure a flight; the parameterised suites
// below derive from this class to reuse them.
class Projectiles : public HeroTest {
  protected:
    // Holds the stick left for two frames so the hero turns, then centres it for one, so the shot
    // is not fired on the run. A negative x scale is the sign of facing left. Tests call this
    // before reading muzzle(), because the turn changes where shots start.
    void faceLeft() {
        tilt(-1);
        frames(2);
        tilt(0);
        frames(1);
        ASSERT_LT(hero->transform().localScale().x, 0);
    }
    // The object must carry a RigidBody, since the component is dereferenced unchecked.
    Vec2 velocityOf(SceneObject& o) { return o.getComponent<RigidBody>()->velocity(); }
    /// Runs frames while `o` is in use, returning the farthest it got from `from`.
    template <class Distance>
    float flyOut(SceneObject& o, Vec3 from, Distance distance, int maxFrames = 120) {
        float farthest = 0;
        // A projectile that goes back to the pool is switched off, which ends the loop. The cap of
        // 120 frames, two seconds at 60 a second, ends it for one that never stops.
        for (int i = 0; i < maxFrames && o.activeSelf(); ++i) {
            // Sampled before the frame runs, so the last sample is the last place seen while still
            // in use. The result can therefore differ from the true range by about one frame of
            // flight.
            farthest = std::max(farthest, distance(o.transform().position(), from));
            frames(1);
        }
        return farthest;
    }
};

TEST_F(Projectiles, AMachineGunBulletFiredFacingLeftFliesLeftAndVanishesAfterFiveUnits) {
    build(1);
    faceLeft();
    // Counted before the shot, so that the comparison at the end shows the bullet came from the
    // objects already pooled.
    size_t pooled = pool->pooledObjects.size();
    Vec3 from = muzzle();
    tap("shoot");
    auto shots = live("BulletMachine");
    ASSERT_EQ(shots.size(), 1u);
    SceneObject& bullet = *shots[0];
    EXPECT_FLOAT_EQ(velocityOf(bullet).x, -40);
    EXPECT_FLOAT_EQ(velocityOf(bullet).y, 0);
    EXPECT_LT(bullet.children().front()->transform().localScale().x, 0) << "art mirrored";
    // Left is negative x, so start minus position grows as the bullet flies.
    float dx = flyOut(bullet, from, [](Vec3 p, Vec3 o) { return o.x - p.x; });
    EXPECT_FALSE(bullet.activeSelf()) << "back in the pool";
    // At 40 units a second one frame covers 40 / 60 = 0.67 units, so a range of 5 may read as
    // anything from 4.33 to 5.67.
    EXPECT_GT(dx, 5 - 40.0f / 60);
    EXPECT_LT(dx, 5 + 40.0f / 60);
    EXPECT_EQ(pool->pooledObjects.size(), pooled) << "reused, never made anew";
}

TEST_F(Projectiles, ALevelObjectHitByTheHeroLosesTheCurrentWeaponsDamage) {
    build(1);
    hero->Dame[0] = 30;
    hero->SetBulletForCharacter();
    const Template* rockTemplate = Templates::get("Rock");
    ASSERT_NE(rockTemplate, nullptr);
    SceneObject& rock = rockTemplate->instantiate({muzzle().x + 2, muzzle().y, 0});
    tap("shoot");
    // Time for 12 units at the bullet's speed, more than its whole range, so the shot has either
    // hit the rock 2 units away or ended.
    seconds(0.3);
    // One hit leaves 85; a second hit by the same bullet would leave 55.
    EXPECT_EQ(rock.getComponent<Rock>()->HealthRock, 115 - 30);
}

TEST_F(Projectiles, AMachineGunBulletHitsOnceShowsItsEffectAndGoesBack) {
    build(1);
    hero->Dame[0] = 7;
    hero->SetBulletForCharacter();
    DamageProbe& target = makeTarget({muzzle().x + 3, muzzle().y});
    tap("shoot");
    seconds(0.3);
    // The probe's list holds every hit, so comparing it with a single 7 checks the amount and the
    // count together.
    EXPECT_EQ(target.amounts, (std::vector<int>{7}));
    EXPECT_EQ(liveCount("BulletMachine"), 0);
    EXPECT_EQ(liveCount("EffBulletColEnemy"), 1);
    seconds(0.5);
    EXPECT_EQ(liveCount("EffBulletColEnemy"), 0) << "the effect goes back by itself";
}

// The parameter is true for a hero facing left.
class Shotgun : public Projectiles, public ::testing::WithParamInterface<bool> {};

TEST_P(Shotgun, FiresFivePelletsInAFanThatFacingLeftMirrors) {
    bool left = GetParam();
    build(4);
    if (left) faceLeft();
    tap("shoot");
    auto pellets = live("Bullet5");
    ASSERT_EQ(pellets.size(), 5u);
    // Degrees from level, in the order in which live() returns the pellets.
    const float fan[] = {-20, -10, 0, 10, 20};
    for (size_t i = 0; i < 5; ++i) {
        Vec2 v = velocityOf(*pellets[i]);
        float a = fan[i] * kDegToRad;
        // Pellet 0 at -20 degrees and speed 15 has x = 14.10 and y = -5.13. Facing left turns only
        // x to -14.10; the climb or drop stays as it is.
        EXPECT_NEAR(v.x, (left ? -15 : 15) * std::cos(a), 1e-3) << "pellet " << i;
        EXPECT_NEAR(v.y, 15 * std::sin(a), 1e-3) << "pellet " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Facing, Shotgun, ::testing::Values(false, true));

TEST_F(Projectiles, APelletAtTwentyDegreesTravelsFiveUnitsInAStraightLine) {
    build(4);
    Vec3 from = muzzle();
    tap("shoot");
    auto pellets = live("Bullet5");
    ASSERT_EQ(pellets.size(), 5u);
    // The last pellet of the fan, the one at +20 degrees.
    SceneObject& top = *pellets[4];
    float reach = flyOut(top, from, [](Vec3 p, Vec3 o) { return Vec2::distance(p.xy(), o.xy()); });
    EXPECT_FALSE(top.activeSelf());
    // One frame at speed 15 is 0.25 units, so the reach along the slanted path lies between 4.75
    // and 5.25.
    EXPECT_GT(reach, 5 - 15.0f / 60);
    EXPECT_LT(reach, 5 + 15.0f / 60);
    // The level part of a 5 unit flight at 20 degrees is 5 * 0.94 = 4.70, well over the 4.25 asked
    // for.
    EXPECT_GT(reach * std::cos(20 * kDegToRad), 4.5f - 15.0f / 60);
}

TEST_F(Projectiles, AGrenadeThatReachesItsRangeBurstsIntoEightFragmentsTheFirstGoingUp) {
    build(5);
    tap("shoot");
    auto grenades = live("RadiateBullet");
    ASSERT_EQ(grenades.size(), 1u);
    SceneObject& grenade = *grenades[0];
    EXPECT_GT(velocityOf(grenade).x, 0);
    // Stops at the frame in which the grenade is switched off, so the fragments are looked at
    // while all eight are still flying.
    for (int i = 0; i < 60 && grenade.activeSelf(); ++i) frames(1);
    ASSERT_FALSE(grenade.activeSelf());
    EXPECT_TRUE(grenade.getComponent<RadiateBullet>()->isExplodeBullet);
    auto fragments = live("ChildBullet");
    ASSERT_EQ(fragments.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * 45 * kDegToRad;
        Vec2 v = velocityOf(*fragments[i]);
        // Sine for x and cosine for y measure the angle clockwise from straight up: fragment 0
        // flies at (0, 10), fragment 1 at (7.07, 7.07) and fragment 2 at (10, 0).
        EXPECT_NEAR(v.x, 10 * std::sin(a), 1e-3) << "fragment " << i;
        EXPECT_NEAR(v.y, 10 * std::cos(a), 1e-3) << "fragment " << i;
    }
    EXPECT_EQ(liveCount("EffBulletColEnemy5"), 1);
    seconds(1);
    EXPECT_EQ(liveCount("ChildBullet"), 0) << "fragments end at their range";
}

TEST_F(Projectiles, AGrenadeThatTouchesAnEnemyBurstsOnceAndDamagesTheAreaAgain) {
    build(5);
    DamageProbe& target = makeTarget({muzzle().x + 2.5f, muzzle().y});
    // About 5.6 units from the first target, far outside the burst there.
    DamageProbe& near = makeTarget({muzzle().x + 5, muzzle().y + 5}, {0.2f, 0.2f});
    tap("shoot");
    seconds(0.3);
    EXPECT_EQ(liveCount("RadiateBullet"), 0);
    EXPECT_GE(target.hits(), 2) << "in the burst and once more";
    EXPECT_EQ(near.hits(), 0) << "out of the 0.6 radius";
    // One burst makes eight fragments, so more than eight would mean that it burst twice. Fewer is
    // fine, as some may already have ended.
    EXPECT_LE(liveCount("ChildBullet"), 8);
}

struct LockCase {
    std::vector<float> enemiesAbove;  ///< distances straight above the muzzle
    int locked;                       ///< index of the locked enemy, −1 none
};

// Each case places small enemies straight above the muzzle, fires one rocket and looks at its lock
// right after the shot.
class Homing : public Projectiles, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Homing, TheRocketLocksTheNearestEnemyWithinFourUnits) {
    const LockCase& c = GetParam();
    build(7);
    std::vector<SceneObject*> enemies;
    // Added in the order of the case's distances, so that the locked index fits both lists.
    for (float d : c.enemiesAbove)
        enemies.push_back(&makeTarget({muzzle().x, muzzle().y + d}, {0.2f, 0.2f}).object());
    tap("shoot");
    auto rockets = live("Rocket");
    ASSERT_EQ(rockets.size(), 1u);
    auto& rocket = *rockets[0]->getComponent<MyRocketFull>();
    if (c.locked < 0) {
        EXPECT_FALSE(rocket.lockedTarget);
        EXPECT_NEAR(velocityOf(rocket.object()).y, 0, 1e-3) << "keeps its heading";
    } else {
        ASSERT_TRUE(rocket.lockedTarget);
        EXPECT_EQ(&rocket.target->object(), enemies[static_cast<size_t>(c.locked)]);
    }
}

// The first two cases stand just inside and just outside the radius of 4. In the third the nearer
// enemy is listed second, so locking index 1 shows that distance decides and not the order of
// creation.
INSTANTIATE_TEST_SUITE_P(Radius, Homing,
                         ::testing::Values(LockCase{{3.9f}, 0}, LockCase{{4.1f}, -1},
                                           LockCase{{3.0f, 2.0f}, 1}));

TEST_F(Projectiles, ARocketFiredLeftFliesLeftAndBlastsEverythingWithinThree) {
    build(7);
    faceLeft();
    DamageProbe& hit = makeTarget({muzzle().x - 3, muzzle().y});
    // This box is 2.5 below the one that is hit and the next is 3.5 above it, one on each side of
    // the blast radius of 3.
    DamageProbe& blast =
        makeTarget({muzzle().x - 3, muzzle().y - 2.5f}, {0.2f, 0.2f}, "Box", "Box");
    DamageProbe& far = makeTarget({muzzle().x - 3, muzzle().y + 3.5f}, {0.2f, 0.2f}, "Box", "Box");
    hero->firePoint->rotateZ(30);  // an arm raised: the rocket still sets off level
    tap("shoot");
    auto rockets = live("Rocket");
    ASSERT_EQ(rockets.size(), 1u);
    EXPECT_LT(velocityOf(*rockets[0]).x, 0);
    EXPECT_NEAR(velocityOf(*rockets[0]).y, 0, 1e-4);
    for (int i = 0; i < 120 && rockets[0]->activeSelf(); ++i) frames(1);
    EXPECT_EQ(hit.hits(), 1);
    EXPECT_EQ(blast.hits(), 1);
    EXPECT_EQ(far.hits(), 0);
    EXPECT_EQ(liveCount("Rocket"), 0);
    EXPECT_EQ(liveCount("EffBulletColEnemy4"), 1);
}

/// The camera's side of "shakeCamera": the shake times it was asked for.
class ShakeProbe : public Behaviour {
    GUNLINE_COMPONENT(ShakeProbe)
  public:
    // One entry for each request, so the size also tells how often the camera was asked to shake.
    std::vector<float> shakes;
    void OnMessage(const Message& m) override {
        if (m.is("shakeCamera")) shakes.push_back(m.asFloat());
    }
};

TEST_F(Projectiles, ARocketsExplosionShakesTheCamera) {
    SceneObject& camera = engine.createObject("Main Camera");
    camera.setTag("MainCamera");
    auto& probe = camera.addComponent<ShakeProbe>();
    build(7);
    makeTarget({muzzle().x + 3, muzzle().y});
    tap("shoot");
    auto rockets = live("Rocket");
    ASSERT_EQ(rockets.size(), 1u);
    for (int i = 0; i < 120 && rockets[0]->activeSelf(); ++i) frames(1);
    ASSERT_FALSE(rockets[0]->activeSelf()) << "exploded";
    ASSERT_EQ(probe.shakes.size(), 1u);
    EXPECT_FLOAT_EQ(probe.shakes[0], 0.5f) << "the hero's shake time";
}

// The parameter is the number of targets standing in the flame.
class Flame : public Projectiles, public ::testing::WithParamInterface<int> {};

TEST_P(Flame, DamagesOnEntryThenEachTimeItsOneAccumulatorPassesATenth) {
    build(2);
    // The boxes are 0.4 wide and 0.3 apart, so they overlap and the flame can touch both at once.
    Vec3 flameAt = hero->firerGun->position();
    std::vector<DamageProbe*> targets;
    for (int i = 0; i < GetParam(); ++i)
        targets.push_back(
            &makeTarget({flameAt.x + 0.3f * static_cast<float>(i), flameAt.y}, {0.4f, 0.4f}));
    toggleAutoFire();
    // Two frames are about 0.03 s, too short for a tick at 0.1 s, so the entry hit stands alone.
    frames(2);
    for (DamageProbe* t : targets) ASSERT_EQ(t->hits(), 1) << "on entry";
    seconds(1);
    // 50 steps of 0.02 s; each touching target adds the step to the one accumulator, which
    // ticks each time it passes 0.1 s (every 5 or 6 additions), so n targets share 8n…10n.
    int n = GetParam(), ticks = 0;
    // The entry hit is taken off each target, which leaves the ticks alone.
    for (DamageProbe* t : targets) ticks += t->hits() - 1;
    EXPECT_GE(ticks, 8 * n);
    EXPECT_LE(ticks, 10 * n);
}

INSTANTIATE_TEST_SUITE_P(Targets, Flame, ::testing::Values(1, 2));

struct BeamCase {
    float wallAhead;  ///< units from the beam to the wall; 0: no wall
    float width;      ///< the trigger's resulting size.x (local units of the beam)
    float offset;
};

// Starts from a trigger of known size, fires, and reads how the shot has resized it.
class Beam : public Projectiles, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(Beam, TheTriggerReachesTheWallOrSixteenUnitsWithNothingInReach) {
    const BeamCase& c = GetParam();
    build(6);
    auto* box = beam().getComponent<BoxCollider>();
    box->setSize({1, 0.1f});
    // Half the width as offset puts the near end of the trigger at the beam's own origin.
    box->setOffset({0.5f, 0});
    Vec3 from = beam().transform().position();
    // The wall is 1 unit thick and placed by its centre, so the extra 0.5 puts its near face
    // exactly wallAhead from the beam.
    if (c.wallAhead > 0) makeGround({from.x + c.wallAhead + 0.5f, from.y}, {1, 4});
    tap("shoot");
    ASSERT_TRUE(beam().activeSelf());
    EXPECT_NEAR(box->size().x, c.width, 1e-3);
    EXPECT_NEAR(box->offset().x, c.offset, 1e-3);
    EXPECT_FLOAT_EQ(box->size().y, 0.1f);
}

// The offset is half the width in each case, which keeps the near end at the origin while the far
// end moves. A wall 1 unit away gives a width of 0.583 and an offset of 0.292; no wall gives 16
// and 8.
INSTANTIATE_TEST_SUITE_P(Walls, Beam,
                         ::testing::Values(BeamCase{1, 1.0f / 3 + 0.25f, (1.0f / 3 + 0.25f) / 2},
                                           BeamCase{0, 16, 8},
                                           BeamCase{10, 1, 0.5f}));  // beyond 2: unchanged

TEST_F(Projectiles, TheBeamSwitchesItselfOffAfterHalfASecond) {
    build(6);
    DamageProbe& target = makeTarget({beam().transform().position().x + 1.5f, muzzle().y});
    tap("shoot");
    ASSERT_TRUE(beam().activeSelf());
    seconds(0.2);
    EXPECT_EQ(target.hits(), 1);
    // Brings the time since the shot to 0.6 s, past the half second.
    seconds(0.4);
    EXPECT_FALSE(beam().activeSelf());
}

}  // namespace
