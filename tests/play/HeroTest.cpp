// The one way to the hero: what Hero::Find and Hero::Of answer, and the one rule for a live hero.

#include "play/Hero.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "tools/StandInHero.h"

namespace gunline {
namespace {

struct Probe : Hero {
    SceneObject* body = nullptr;
    int damage = 0;
    SceneObject* heroObject() override { return body; }
    int weaponDamage() const override { return damage; }
};

TEST(HeroSeam, TheSceneAnswersWithTheHeroPutInUntilItsObjectIsBeingDestroyed) {
    Engine engine;
    EXPECT_EQ(Hero::Find(), nullptr) << "no hero: the menus";
    EXPECT_EQ(Hero::Damage(), 0);

    Probe probe;
    probe.damage = 40;
    probe.body = &engine.createObject("Hero");
    Hero::PutIn(engine.activeScene(), probe);
    EXPECT_EQ(Hero::Find(), &probe);
    EXPECT_EQ(Hero::Object(), probe.body);
    EXPECT_EQ(Hero::Damage(), 40);

    engine.destroy(*probe.body);  // goes at the end of the frame; until then it is no hero
    EXPECT_EQ(Hero::Find(), nullptr);
    EXPECT_EQ(Hero::Object(), nullptr);
    EXPECT_EQ(Hero::Damage(), 0);

    probe.body = nullptr;  // a stand-in without a body is still a hero
    EXPECT_EQ(Hero::Find(), &probe);
    Hero::TakeOut(engine.activeScene(), probe);
    EXPECT_EQ(Hero::Find(), nullptr);
}

TEST(HeroSeam, AHeroComponentIsFoundOnceAwakeAndItsHolderReachesItBefore) {
    Engine engine;
    SceneObject& o = engine.createObject("Player");
    o.setActive(false);  // the gameplay scene keeps the hero off until it drops in
    auto& hero = o.addComponent<StandInHero>();
    EXPECT_EQ(Hero::Find(), nullptr) << "not awake yet";
    EXPECT_EQ(Hero::Of(&o), &hero) << "the controller holding its object reaches it";

    o.setActive(true);
    EXPECT_EQ(Hero::Find(), &hero);
    EXPECT_EQ(Hero::Object(), &o);

    engine.destroy(o);
    EXPECT_EQ(Hero::Of(&o), nullptr) << "the same rule through the object";
    engine.frame(0);
    EXPECT_EQ(Hero::Find(), nullptr) << "gone with its object";
}

}  // namespace
}  // namespace gunline
