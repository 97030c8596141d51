// Particle systems: emission by rate and burst, lifetimes, motion, colour and size over life,
// stopping, facing and replay with the same seed.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace gunline;

namespace {

// Drives particle systems by calling simulate directly, without engine frames, and counts or
// inspects the living particles. The helper creates a system that does not start by itself and has
// no spread, so a test can set rate, burst and lifetime first and foresee the direction. The tests
// cover emission and limits, one particle's motion and fading, stopping and mirroring, and the
// random draws taken from the engine.
class Particles : public ::testing::Test {
  protected:
    ParticleSystem& make(bool play = false) {
        SceneObject& o = engine.createObject("Fx");
        auto& p = o.addComponent<ParticleSystem>();
        p.playOnAwake = false;
        p.spread = 0;
        if (play) p.play();
        return p;
    }
    Engine engine;
};

TEST_F(Particles, RateAndBurstWithinLifetimeAndLimit) {
    ParticleSystem& p = make();
    p.rate = 10;
    p.burst = 5;
    p.lifetime = 1;
    p.maxParticles = 100;
    p.play();
    EXPECT_EQ(p.particleCount(), 5u) << "the burst comes at once";
    // Eighths of a second are exact in binary, so eight steps reach exactly 1 s, the moment when
    // the first burst has used up its lifetime.
    for (int i = 0; i < 4; ++i) p.simulate(0.125f);
    EXPECT_EQ(p.particleCount(), 10u) << "five more at 10 per second in half a second";
    for (int i = 0; i < 4; ++i) p.simulate(0.125f);
    // At 1 s the burst dies and the next cycle's burst comes.
    EXPECT_EQ(p.particleCount(), 5u + 10u);
    // Lowered while 15 particles are alive, so the new emission of this step has to respect the
    // limit.
    p.maxParticles = 15;
    p.simulate(0.125f);
    EXPECT_LE(p.particleCount(), 15u);
}

TEST_F(Particles, FlyWithGravityGrowAndFade) {
    ParticleSystem& p = make();
    p.rate = 0;
    p.burst = 1;
    p.speed = 4;
    p.direction = 0;
    p.gravity = {0, -10};
    p.startSize = 0.2f;
    p.endSize = 1.0f;
    p.startColor = {1, 0.5f, 0, 1};
    p.endColor = {1, 0, 0, 0};
    p.lifetime = 2;
    p.looping = false;
    // The cycle is shorter than the particle's life of 2 s, which separates the two states below:
    // emission is over, yet the particle is still there.
    p.duration = 0.5f;
    p.object().transform().setPosition({3, 1, 0});
    p.play();
    for (int i = 0; i < 4; ++i) p.simulate(0.25f);
    ASSERT_EQ(p.particleCount(), 1u);
    const auto& q = p.particles()[0];
    EXPECT_NEAR(q.position.x, 3 + 4, 1e-5);
    EXPECT_LT(q.position.y, 1 - 2.5f)
        << "falls: about ½ g t² (semi-implicit steps fall a little more)";
    // After 1 s of 2 the particle is halfway: (0.2 + 1.0) / 2 = 0.6 in size, and likewise 0.25 for
    // green and 0.5 for alpha.
    EXPECT_FLOAT_EQ(p.sizeOf(q), 0.6f);
    EXPECT_EQ(p.colorOf(q), (Color{1, 0.25f, 0, 0.5f}));
    EXPECT_FALSE(p.isPlaying()) << "a single cycle is over";
    EXPECT_TRUE(p.isAlive());
    for (int i = 0; i < 4; ++i) p.simulate(0.25f);
    EXPECT_FALSE(p.isAlive());
}

TEST_F(Particles, EmissionOffStopAndFacing) {
    ParticleSystem& p = make(true);
    p.rate = 8;
    p.setEmission(false);
    p.simulate(1);
    EXPECT_EQ(p.particleCount(), 0u);
    EXPECT_TRUE(p.isPlaying());
    p.setEmission(true);
    // Half a second at 8 per second gives 4. The second spent with emission off is not made up
    // for, or there would be 12.
    p.simulate(0.5f);
    EXPECT_EQ(p.particleCount(), 4u);
    p.stop();
    p.simulate(0.25f);
    EXPECT_EQ(p.particleCount(), 4u) << "the living live on";
    // With true the living particles are removed as well, where the plain stop lets them finish.
    p.stop(true);
    EXPECT_EQ(p.particleCount(), 0u);

    // A flame facing left: the cone along +x turns to −x.
    ParticleSystem& flame = make();
    flame.direction = 0;
    flame.object().transform().setLocalScale({-1, 1, 1});
    // Emits by hand without play, so exactly one particle exists to be checked and drawn.
    flame.emit(1);
    EXPECT_LT(flame.particles()[0].velocity.x, 0);

    DrawList list;
    flame.submit(list);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.vertices().size(), 8u) << "one octagon";
}

TEST_F(Particles, SameSeedSameSparks) {
    auto positions = [&](uint32_t seed) {
        // Reseeding comes before emission, which draws from the engine's generator. Each call also
        // builds a new system, so nothing carries over from the one before.
        engine.random().reseed(seed);
        ParticleSystem& p = make();
        // The wide spread and the varied speed give the seed something to change; without them
        // different seeds would produce the same sparks.
        p.spread = 120;
        p.speedRandom = 0.5f;
        p.emit(20);
        p.simulate(0.5f);
        std::vector<float> out;
        // Folds both coordinates into one number per particle, so a whole run can be compared as a
        // plain vector.
        for (auto& q : p.particles()) out.push_back(q.position.x + 10 * q.position.y);
        return out;
    };
    auto a = positions(7);
    EXPECT_EQ(a, positions(7));
    EXPECT_NE(a, positions(8));
}

}  // namespace
