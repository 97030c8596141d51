// Crumbling platforms and their one-way surface.

#include "ObjectsFixture.h"
#include "objects/WeakCollision.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class Weak : public ObjectsTest {};

TEST_F(Weak, TheSurfaceHoldsOnlyOnceTheHeroIsAboveIt) {
    SceneObject& s = engine.createObject("Surface");
    s.transform().setPosition({0, 2, 0});
    s.addComponent<WeakCollision>();
    std::optional<Vec3> heroAt;
    LevelLinks::heroPosition = [&] { return heroAt; };
    struct Case {
        float heroY;
        const char* layer;
    };
    for (Case c : {Case{0, "NoColision"}, Case{2.5f, "NoColision"}, Case{2.95f, "JumpBoost"},
                   Case{4, "JumpBoost"}, Case{1, "NoColision"}}) {
        heroAt = Vec3{0, c.heroY, 0};
        step();
        EXPECT_EQ(Layers::get().name(s.layer()), c.layer) << "hero at y " << c.heroY;
    }
    heroAt.reset();
    step();
    EXPECT_EQ(Layers::get().name(s.layer()), "NoColision") << "no hero: left as it was";
}

TEST_F(Weak, TheHeroJumpsUpThroughTheSurfaceAndLandsOnIt) {
    SceneObject& s = engine.createObject("Surface");
    s.setLayer(layerIndex("JumpBoost"));
    s.transform().setPosition({0, 2, 0});
    s.addComponent<BoxCollider>().setSize({3, 0.3f});
    s.addComponent<WeakCollision>();
    SceneObject& h = hero({0, 0});  // found by its tag
    h.getComponent<RigidBody>()->setVelocity({0, 9});
    seconds(2);
    EXPECT_NEAR(h.transform().position().y, 2 + 0.15f + 0.8f, 0.05f) << "standing on the surface";
    EXPECT_EQ(Layers::get().name(s.layer()), "JumpBoost");
}

}  // namespace
