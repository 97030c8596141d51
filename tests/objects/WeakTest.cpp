// Crumbling platforms and their one-way surface.

#include "ObjectsFixture.h"
#include "objects/WeakCollision.h"
#include "objects/WeakPlatform.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Places a hero above or below one-way surfaces and crumbling platforms, steps the engine, and
// reads back the layer, the collider and the sprite's alpha. The Weak tests first set the hero's
// height by hand through heroBody, then let a physical hero jump through the surface. The
// Crumbling tests spawn a platform and follow one cycle from touch to fade-out, lost collider,
// fade-in and rest. Times add up across the calls of seconds(), so changing one wait shifts every
// check after it.
class Weak : public ObjectsTest {};

TEST_F(Weak, TheSurfaceHoldsOnlyOnceTheHeroIsAboveIt) {
    SceneObject& s = engine.createObject("Surface");
    s.transform().setPosition({0, 2, 0});
    s.addComponent<WeakCollision>();
    SceneObject& body = engine.createObject("Hero");
    struct Case {
        float heroY;
        const char* layer;
    };
    // The surface lies at y 2, so the switch happens somewhere between 0.5 and 0.95 above it. The
    // last case puts the hero back below, which proves that the layer also returns and leaves
    // "NoColision" for the check without a hero.
    for (Case c : {Case{0, "NoColision"}, Case{2.5f, "NoColision"}, Case{2.95f, "JumpBoost"},
                   Case{4, "JumpBoost"}, Case{1, "NoColision"}}) {
        heroBody = &body;
        body.transform().setPosition({0, c.heroY, 0});
        step();
        EXPECT_EQ(Layers::get().name(s.layer()), c.layer) << "hero at y " << c.heroY;
    }
    heroBody = nullptr;
    step();
    EXPECT_EQ(Layers::get().name(s.layer()), "NoColision") << "no hero: left as it was";
}

TEST_F(Weak, TheHeroJumpsUpThroughTheSurfaceAndLandsOnIt) {
    SceneObject& s = engine.createObject("Surface");
    // Starting on the solid layer means the component itself has to open the surface before the
    // hero reaches it from below.
    s.setLayer(layerIndex("JumpBoost"));
    s.transform().setPosition({0, 2, 0});
    s.addComponent<BoxCollider>().setSize({3, 0.3f});
    s.addComponent<WeakCollision>();
    SceneObject& h = hero({0, 0});  // the scene's hero
    h.getComponent<RigidBody>()->setVelocity({0, 9});
    seconds(2);
    // Half the surface's height of 0.3 plus 0.8 for the hero gives 2.95, the height at which the
    // first test expects "JumpBoost".
    EXPECT_NEAR(h.transform().position().y, 2 + 0.15f + 0.8f, 0.05f) << "standing on the surface";
    EXPECT_EQ(Layers::get().name(s.layer()), "JumpBoost");
}

}  // namespace

namespace {

class Crumbling : public ObjectsTest {
  protected:
    // Dereferences the component directly, so it must be called only on objects that have a
    // BoxCollider. "Solid" means that the collider is enabled, whatever the alpha is.
    bool solid(SceneObject& p) { return p.getComponent<BoxCollider>()->enabled(); }
    float alpha(SceneObject& p) { return p.getComponent<SpriteRenderer>()->color.a; }
};

TEST_F(Crumbling, APlatformFallsAwayUnderTheHeroAndComesBack) {
    SceneObject& p = spawn("Weak", {0, 2, 0});
    WeakPlatform& w = *p.getComponent<WeakPlatform>();
    step();
    ASSERT_TRUE(w.ps) << "its own dust, quiet";
    EXPECT_FALSE(w.ps->emission());
    // The hero rests at 2 + 0.2 + 0.8 = 3.0, so this start leaves a drop of just 0.05 and a touch
    // soon after the spawn.
    SceneObject& h = hero({0, 3.05f});
    seconds(0.5);  // landed at about 0.1 s: the cycle starts
    ASSERT_TRUE(w.flag);
    EXPECT_TRUE(w.ps->emission());
    EXPECT_NEAR(h.transform().position().y, 2 + 0.2f + 0.8f, 0.05f);
    // Now 1.5 s in, about 1.4 s after the touch: the platform is partly transparent but must still
    // carry the hero.
    seconds(1.0);
    EXPECT_GT(alpha(p), 0.0f);
    EXPECT_LT(alpha(p), 0.9f) << "fading out";
    EXPECT_TRUE(solid(p));
    seconds(0.75);  // 2 s after the touch
    EXPECT_FALSE(solid(p)) << "gone";
    seconds(0.35);
    EXPECT_LT(h.transform().position().y, 2.5f) << "the hero falls through";
    // With the hero gone nothing can touch the platform when it turns solid again, so the checks
    // below see the end of the first cycle and not a second one.
    engine.destroy(h);
    seconds(1.6);
    EXPECT_TRUE(solid(p)) << "solid again from the start of the fade-in";
    EXPECT_FALSE(w.ps->emission());
    EXPECT_TRUE(w.flag) << "still reforming";
    EXPECT_LT(alpha(p), 0.9f);
    // About 5.2 s after the touch the cycle is over: the flag is cleared and the alpha is back at
    // exactly 1.
    seconds(1.1);
    EXPECT_FALSE(w.flag);
    EXPECT_FLOAT_EQ(alpha(p), 1);
}

TEST_F(Crumbling, TouchesDuringACycleDoNotRestartIt) {
    SceneObject& p = spawn("Weak", {0, 2, 0});
    step();
    SceneObject& h = hero({0, 3.05f});
    seconds(0.5);
    // Bounce the hero off and back on while the platform crumbles.
    for (int i = 0; i < 3; ++i) {
        h.getComponent<RigidBody>()->setVelocity({0, 4});
        seconds(0.35);
    }
    // The first touch was at about 0.1 s: the collider goes at about 2.1 s, not later.
    seconds(2.2 - 0.5 - 1.05);
    // The waits add up to 0.5 + 3 × 0.35 + 0.65 = 2.2 s. A cycle restarted by one of the bounces,
    // the first of which comes at 0.5 s, would keep the collider until at least 2.5 s.
    EXPECT_FALSE(solid(p));
}

}  // namespace
