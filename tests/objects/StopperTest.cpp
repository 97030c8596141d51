// What stops or takes the hero's bullets: shields, blocks, the boss weak point and the crystals.

#include "ObjectsFixture.h"
#include "objects/Block.h"
#include "objects/Crystal.h"
#include "objects/Shield.h"
#include "objects/WeakPoint.h"
#include "platform/render/SpriteRenderer.h"
#include "play/ObjectPooler.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class Stoppers : public ObjectsTest {
  protected:
    /// A wall of `Kind` at x = 3 on the layer "Enemy", which the hero's bullets meet.
    template <class Kind>
    SceneObject& wall() {
        SceneObject& w = engine.createObject(Kind::kTypeName);
        w.setLayer(layerIndex("Enemy"));
        w.transform().setPosition({3, 0, 0});
        w.addComponent<BoxCollider>().setSize({0.5f, 4});
        w.addComponent<Kind>();
        return w;
    }
    /// A projectile flying right at 20 units/s, without gravity.
    SceneObject& shot(const char* tag, bool trigger) {
        SceneObject& b = engine.createObject(tag);
        b.setTag(tag);
        b.setLayer(layerIndex("Bullet"));
        auto& body = b.addComponent<RigidBody>();
        body.setGravityScale(0);
        body.setVelocity({20, 0});
        b.addComponent<CircleCollider>().setRadius(0.1f);
        if (trigger) b.getComponent<CircleCollider>()->setTrigger(true);
        return b;
    }
};

TEST_F(Stoppers, ShieldsAndBlocksDestroyHeroBulletsOnly) {
    for (bool useShield : {true, false}) {
        SceneObject& w = useShield ? wall<Shield>() : wall<Block>();
        Ref<SceneObject> solid = &shot("Bullet", false), sensor = &shot("Bullet", true);
        Ref<SceneObject> other = &shot("Untagged", false);
        other->setLayer(layerIndex("Default"));  // not the hero's projectile layer
        seconds(0.5);
        EXPECT_FALSE(solid) << w.name() << " stops a solid bullet";
        EXPECT_FALSE(sensor) << w.name() << " stops a trigger bullet";
        ASSERT_TRUE(other) << "other things bounce off";
        EXPECT_LT(other->transform().position().x, 3);
        engine.destroy(w);
        engine.destroy(*other);
        step();
    }
}

TEST_F(Stoppers, ShieldsAndBlocksStopPooledHeroShotsAndHandThemBackToThePool) {
    auto& pool = engine.createObject("ObjectPooler").addComponent<ObjectPooler>();
    step();  // the pool starts (empty: it is handed its shots below)
    for (bool useShield : {true, false}) {
        SceneObject& w = useShield ? wall<Shield>() : wall<Block>();
        // Pooled shots carry their pool's tag; these have no rule of their own that ends them,
        // so only the stopper can.
        std::vector<Ref<SceneObject>> pooled;
        for (const char* tag : {"BulletMachine", "Rocket"})
            for (bool trigger : {false, true}) {
                pooled.emplace_back(&shot(tag, trigger));
                pool.pooledObjects.push_back(pooled.back());
            }
        Ref<SceneObject> loose = &shot("BulletSonicSound", true);  // on the layer, in no pool
        seconds(0.5);
        for (const Ref<SceneObject>& b : pooled) {
            ASSERT_TRUE(b) << w.name() << " destroyed a pooled shot";
            EXPECT_FALSE(b->destroyPending()) << w.name() << ": " << b->tag();
            EXPECT_FALSE(b->activeSelf()) << w.name() << " let " << b->tag() << " through";
            EXPECT_LT(b->transform().position().x, 3.35f)
                << w.name() << ": " << b->tag() << " went through";
        }
        EXPECT_FALSE(loose) << w.name() << " stops a hero shot of no pool by removing it";
        pool.pooledObjects.clear();
        for (const Ref<SceneObject>& b : pooled) engine.destroy(*b);
        engine.destroy(w);
        step();
    }
}

TEST_F(Stoppers, TheWeakPointPassesTheHerosWeaponDamageToTheBoss) {
    std::vector<float> taken;
    heroDame = 37;
    LevelLinks::bulletDamage = [] { return 0; };  // no straight bullet fired yet
    LevelLinks::weakPointBossTakeDame = [&](float d) { taken.push_back(d); };
    wall<WeakPoint>();
    shot("Bullet", true);
    shot("BulletMachine", true);  // a pooled hero shot: its pool's tag, the hero's shot layer
    shot("Untagged", true).setLayer(layerIndex("BulletEnemy"));
    seconds(0.5);
    EXPECT_EQ(taken, (std::vector<float>{37, 37}));
}

TEST_F(Stoppers, ACrystalBreaksOnTheTenthHitOfAHundredAndTellsItsBossOnce) {
    heroDame = 100;
    SceneObject& boss = engine.createObject("Boss03_01");
    int told = 0;
    LevelLinks::crystalExplode = [&](SceneObject& b) { told += &b == &boss; };
    int shakes = 0;
    onShake = [&] { ++shakes; };
    std::vector<std::string> effects;
    LevelLinks::showPooledEffect = [&](std::string_view tag, Vec3) {
        effects.emplace_back(tag);
        return true;
    };
    SceneObject& c = engine.createObject("crystal");
    c.transform().setPosition({0, 2, 0});
    auto& sprite = c.addComponent<SpriteRenderer>();
    auto& crystal = c.addComponent<Crystal>();
    crystal.boss = &boss;
    Ref<SceneObject> ref = &c;
    step();
    EXPECT_EQ(crystal.currentHP, 1000);
    for (int i = 1; i <= 9; ++i) c.sendMessage("playerDamage");
    EXPECT_EQ(crystal.currentHP, 100);
    EXPECT_EQ(sprite.color, Color::red()) << "a hit flashes red";
    seconds(0.3);
    EXPECT_EQ(sprite.color, Color::white()) << "for 0.2 s";
    c.sendMessage("playerDamage");
    c.sendMessage("playerDamage");  // already broken
    step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(effects, std::vector<std::string>{"EffBulletColEnemy4"});
}

TEST_F(Stoppers, ACrystalBobsAroundItsRestingHeight) {
    SceneObject& c = engine.createObject("crystal");
    c.transform().setPosition({1, 2, 3});
    c.addComponent<Crystal>();
    float low = 99, high = -99;
    for (int i = 0; i < 400; ++i) {  // 8 s: more than a whole turn of the phase
        step();
        low = std::min(low, c.transform().position().y);
        high = std::max(high, c.transform().position().y);
        ASSERT_FLOAT_EQ(c.transform().position().x, 1);
        ASSERT_FLOAT_EQ(c.transform().position().z, 3);
    }
    EXPECT_NEAR(low, 1.75f, 0.01f);
    EXPECT_NEAR(high, 2.25f, 0.01f);
}

}  // namespace
