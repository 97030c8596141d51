// The kill zone under the map: hero bullets go, the hero is put back at the respawn point with
// its box collider off for three seconds.

#include "RailFixture.h"
#include "play/DeathLine.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class DeathLines : public RailTest {
  protected:
    DeathLine& makeLine() {
        SceneObject& o = engine.createObject("DeathLine");
        o.setTag("DeadLine");
        o.transform().setPosition({0, -10, 0});
        auto& box = o.addComponent<BoxCollider>();
        box.setSize({100, 1});
        box.setTrigger(true);
        auto& line = o.addComponent<DeathLine>();
        line.maskPoint = &makeMarker("Respawn", {3, 6}).transform();
        return line;
    }
    SceneObject& faller(const std::string& name, const std::string& tag) {
        SceneObject& o = engine.createObject(name);
        o.setTag(tag);
        o.transform().setPosition({0, -5, 0});
        o.addComponent<BoxCollider>();
        o.addComponent<RigidBody>();
        return o;
    }
};

TEST_F(DeathLines, DestroysBulletsAndPutsTheHeroBack) {
    makeLine();
    SceneObject& bullet = faller("Bullet", "Bullet");
    bullet.transform().setPosition({10, -5, 0});
    std::weak_ptr<SceneObject> gone = bullet.shared_from_this();
    SceneObject& hero = faller("Hero", "Player");
    auto* box = hero.getComponent<BoxCollider>();
    frames(1);
    for (int i = 0; i < 120 && hero.transform().position().y < 5; ++i)
        frames(1);  // until it is put back

    EXPECT_NEAR(hero.transform().position().x, 3, 1e-3);
    EXPECT_FALSE(box->enabled());
    frames(1);
    EXPECT_TRUE(gone.expired());

    seconds(2.9);
    EXPECT_FALSE(box->enabled());
    seconds(0.2);
    EXPECT_TRUE(box->enabled());
}

}  // namespace
