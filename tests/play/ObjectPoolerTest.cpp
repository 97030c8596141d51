// The pool: instances made before the first frame, handed out first-inactive-first, grown
// only for kinds that may grow.

#include "play/ObjectPooler.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "play/PlayFixture.h"

using namespace gunline;

namespace {

// The name picks the template, but requests go by the tag the made object carries: "Pool Bullet"
// is asked for as "BulletMachine".
ObjectPoolItem item(const char* templ, int amount, bool expand) {
    ObjectPoolItem i;
    i.objectToPool.name = templ;
    i.amountToPool = amount;
    i.shouldExpand = expand;
    return i;
}

class Pool : public gunline::testing::PlayFixture {
  protected:
    // The kinds must be set before the frame runs, because the pool makes its instances in Start.
    // The component belongs to an engine object, so the returned reference outlives this call.
    ObjectPooler& makePool(std::vector<ObjectPoolItem> items) {
        auto& p = engine.createObject("ObjectPooler").addComponent<ObjectPooler>();
        p.itemsToPool = std::move(items);
        frames(1);  // Start
        return p;
    }
};

TEST_F(Pool, MakesEveryKindAheadSwitchedOffAndHandsOutTheFirstFree) {
    ObjectPooler& pool = makePool({item("Pool Bullet", 2, false), item("Pool Effect", 1, false)});
    EXPECT_EQ(ObjectPooler::SharedInstance, &pool);
    // Instances lie in the order of the kinds: two bullets at 0 and 1, then the effect at 2.
    ASSERT_EQ(pool.pooledObjects.size(), 3u);
    EXPECT_EQ(pool.pooledObjects[0]->tag(), "BulletMachine");
    EXPECT_EQ(pool.pooledObjects[2]->tag(), "EffBulletColEnemy");
    for (auto& o : pool.pooledObjects) EXPECT_FALSE(o->activeSelf());

    SceneObject* first = pool.GetPooledObject("BulletMachine");
    EXPECT_EQ(first, pool.pooledObjects[0].get());
    // A request reserves nothing. The caller has to switch the object on, or the next request gets
    // the same one.
    EXPECT_EQ(pool.GetPooledObject("BulletMachine"), first) << "a switched-off object stays free";
    first->setActive(true);
    SceneObject* second = pool.GetPooledObject("BulletMachine");
    EXPECT_EQ(second, pool.pooledObjects[1].get());
    second->setActive(true);

    EXPECT_EQ(pool.GetPooledObject("BulletMachine"), nullptr) << "full, and may not grow";
    EXPECT_EQ(pool.GetPooledObject("bulletmachine"), nullptr) << "tags compare exactly";
    EXPECT_EQ(pool.GetPooledObject("Rocket"), nullptr) << "no kind has it";
    // None of the three failed requests may leave an extra instance behind.
    EXPECT_EQ(pool.pooledObjects.size(), 3u);

    first->setActive(false);  // done: back in the pool
    EXPECT_EQ(pool.GetPooledObject("BulletMachine"), first);
}

TEST_F(Pool, AnExpandableKindGrowsOnlyWhenEveryInstanceIsInUse) {
    // The first kind with the tag may not grow; the later one may, and is the one that grows.
    ObjectPooler& pool = makePool({item("Pool Rocket", 1, false), item("Pool Rocket", 0, true)});
    // The amounts 1 and 0 add up to one instance, which the next line puts in use so that the
    // following request finds none free.
    ASSERT_EQ(pool.pooledObjects.size(), 1u);
    pool.GetPooledObject("Rocket")->setActive(true);

    SceneObject* grown = pool.GetPooledObject("Rocket");
    ASSERT_NE(grown, nullptr);
    // A grown instance comes back switched off like the ones made ahead, so callers treat both
    // alike.
    EXPECT_FALSE(grown->activeSelf());
    ASSERT_EQ(pool.pooledObjects.size(), 2u);
    // Growth appends, so the instances already in the list keep their places.
    EXPECT_EQ(pool.pooledObjects.back().get(), grown);
    EXPECT_EQ(pool.GetPooledObject("Rocket"), grown)
        << "a free grown one is reused, not grown again";
    EXPECT_EQ(pool.pooledObjects.size(), 2u);
}

TEST_F(Pool, AnEmptyExpandableKindMakesItsFirstInstanceOnRequest) {
    ObjectPooler& pool = makePool({item("Pool Effect", 0, true)});
    EXPECT_TRUE(pool.pooledObjects.empty());
    SceneObject* o = pool.GetPooledObject("EffBulletColEnemy");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(pool.pooledObjects.size(), 1u);
}

TEST_F(Pool, AnObjectOnUnderASwitchedOffParentIsFreeAgain) {
    ObjectPooler& pool = makePool({item("Pool Bullet", 1, false)});
    SceneObject& parent = engine.createObject("Holder");
    SceneObject* o = pool.GetPooledObject("BulletMachine");
    o->transform().setParent(&parent.transform());
    o->setActive(true);
    EXPECT_EQ(pool.GetPooledObject("BulletMachine"), nullptr);
    // The object's own switch stays on and only the parent goes off, so being free depends on
    // activity in the whole hierarchy, not on the object's own flag.
    parent.setActive(false);
    EXPECT_EQ(pool.GetPooledObject("BulletMachine"), o);
}

TEST_F(Pool, ADestroyedInstanceIsNeverHandedOut) {
    ObjectPooler& pool = makePool({item("Pool Bullet", 1, false)});
    // The pool is asked right after the destroy call and again a frame later, so the instance must
    // be refused at both moments. The kind may not grow, which leaves null as the only answer.
    engine.destroy(*pool.pooledObjects[0]);
    EXPECT_EQ(pool.GetPooledObject("BulletMachine"), nullptr);
    frames(1);
    EXPECT_EQ(pool.GetPooledObject("BulletMachine"), nullptr);
}

}  // namespace
