// One instance of a persistent singleton: found, made on demand, and never doubled.

#include <gtest/gtest.h>

#include "data/PersistentSingleton.h"
#include "platform/core/Engine.h"

using namespace gunline;

namespace {

// Checks that a persistent singleton stays single, using a small component that counts how often
// it woke as the instance. Instance() first looks in the scene, inactive objects included, and
// makes a new object only when it finds none. A further copy learns in Awake() that it isn't the
// instance, and its object is marked for destruction, which the next frame completes.
class Keeper : public PersistentSingleton<Keeper> {
    GUNLINE_COMPONENT(Keeper)
  public:
    int awakeAsInstance = 0;
    void Awake() override {
        // The base must run first, because it settles which copy is the instance; isInstance() is
        // asked only after that.
        PersistentSingleton::Awake();
        if (isInstance()) ++awakeAsInstance;
    }
};

}  // namespace

TEST(PersistentSingleton, MadeOnDemandNamedAfterTheTypeAndNotSaved) {
    Engine engine;
    Keeper* k = Keeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->object().name(), "Keeper");
    EXPECT_TRUE(k->object().hideFlags() & DontSave);
    EXPECT_EQ(k->awakeAsInstance, 1);
    EXPECT_EQ(Keeper::Instance(), k);

    engine.destroy(k->object());
    engine.frame(1.0 / 60);
    // HasInstance() only looks. Calling Instance() here would make a new keeper and hide the
    // result.
    EXPECT_FALSE(Keeper::HasInstance());
}

TEST(PersistentSingleton, FoundInTheSceneAndASecondCopyGoes) {
    Engine engine;
    SceneObject& first = engine.createObject("Rate");
    first.setActive(false);
    Keeper& placed = first.addComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &placed) << "an inactive one in the scene is found, not doubled";

    SceneObject& second = engine.createObject("Copy");
    Keeper& copy = second.addComponent<Keeper>();
    EXPECT_EQ(copy.awakeAsInstance, 0);
    // The whole object goes, not just the component, but until the next frame it is only marked.
    EXPECT_TRUE(second.destroyPending());
    engine.frame(1.0 / 60);
    EXPECT_EQ(Keeper::Instance(), &placed);
    // The remaining one sits on an inactive object, so the search has to include those, which the
    // argument asks for.
    EXPECT_EQ(engine.findObjectsOfType<Keeper>(true).size(), 1u);
}
