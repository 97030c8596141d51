// Ray casts and overlaps: masks, distances, order, triggers and rays that start inside.

#include "PhysicsFixture.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

// Each test starts with the same stack of boxes and questions it through the static Physics calls.
// Most expected numbers follow from the boxes' edges, half a unit above and below their centres.
class Queries : public PhysicsTest {
  protected:
    // Three floors under x = 0: a platform at y = -2, the ground at y = -5, a trigger at y = -3.5.
    void SetUp() override {
        // The tops lie at y = -1.5, -4.5 and -3, so a ray going down from the origin meets the
        // platform after 1.5 units, the zone after 3 and the ground after 4.5.
        box("Platform", {0, -2}, {2, 1}, "JumpBoost");
        box("Ground", {0, -5}, {4, 1}, "Ground");
        box("Zone", {0, -3.5f}, {2, 1}, "Trigger").getComponent<BoxCollider>()->setTrigger(true);
    }
    LayerMask mask(std::initializer_list<std::string_view> names) {
        return Layers::get().mask(names);
    }
};

TEST_F(Queries, RaycastFindsTheNearestColliderInTheMask) {
    struct Case {
        LayerMask mask;
        const char* expect;  // nullptr: no hit
        float distance;
    };
    // The third case lists the trigger before the ground but would give the same answer either
    // way: the nearest hit decides, 3.0 before 4.5.
    const Case cases[] = {
        {Physics::kDefaultMask, "Platform", 1.5f},
        {mask({"Ground"}), "Ground", 4.5f},
        {mask({"Trigger", "Ground"}), "Zone", 3.0f},
        {mask({"Enemy"}), nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit = Physics::raycast({0, 0}, {0, -1}, 100, c.mask);
        if (!c.expect) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit) << c.expect;
        EXPECT_EQ(hit.object()->name(), c.expect);
        EXPECT_NEAR(hit.distance, c.distance, 0.02f) << c.expect;
        // The ray starts at y = 0 and goes straight down, so the hit's y is the distance negated.
        EXPECT_NEAR(hit.point.y, -c.distance, 0.02f);
        EXPECT_NEAR(hit.normal.y, 1, 1e-4);
        // The fraction is measured against the length asked for, here 100: a hit at 1.5 gives
        // 0.015.
        EXPECT_NEAR(hit.fraction, hit.distance / 100, 1e-4);
    }
    EXPECT_FALSE(Physics::raycast({0, 0}, {0, -1}, 1.0f)) << "too short to reach the platform";
    EXPECT_FALSE(Physics::raycast({0, 0}, {0, 1}, 100)) << "nothing above";
    EXPECT_FALSE(Physics::raycast({0, 0}, {0, 0}, 100)) << "no direction";
}

TEST_F(Queries, RaycastAllIsSortedByDistance) {
    auto hits = Physics::raycastAll({0, 0}, {0, -1}, Physics::kInfinity, Physics::kAllLayers);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object()->name(), "Platform");
    EXPECT_EQ(hits[1].object()->name(), "Zone");
    EXPECT_EQ(hits[2].object()->name(), "Ground");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_LT(hits[1].distance, hits[2].distance);

    // A length of 3.2 passes the zone's top at 3.0 but ends before the ground at 4.5.
    EXPECT_EQ(Physics::raycastAll({0, 0}, {0, -1}, 3.2f, Physics::kAllLayers).size(), 2u);
}

TEST_F(Queries, OneSettingHidesTriggersFromEveryQuery) {
    Physics::setQueriesHitTriggers(false);
    EXPECT_EQ(Physics::raycastAll({0, 0}, {0, -1}, 100, Physics::kAllLayers).size(), 2u);
    EXPECT_EQ(Physics::overlapCircle({0, -3.5f}, 0.2f, Physics::kAllLayers), nullptr);
    // The box runs from y = -5.5 to -1.5 and so covers all three floors; with triggers hidden,
    // only the platform and the ground count.
    EXPECT_EQ(Physics::overlapBoxAll({0, -3.5f}, {1, 4}, 0, Physics::kAllLayers).size(), 2u);
    Physics::setQueriesHitTriggers(true);
    // The same circle as before now finds the zone, which shows that the setting alone hid it.
    EXPECT_NE(Physics::overlapCircle({0, -3.5f}, 0.2f, Physics::kAllLayers), nullptr);
}

TEST_F(Queries, ARayStartingInsideHitsAtItsOrigin) {
    // The origin is the platform's centre. With no surface crossed on the way in, the normal
    // expected is the ray's direction reversed: (1, 0) gives (-1, 0).
    RaycastHit hit = Physics::raycast({0, -2}, {1, 0}, 10, mask({"JumpBoost"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object()->name(), "Platform");
    EXPECT_EQ(hit.distance, 0);
    EXPECT_NEAR(hit.normal.x, -1, 1e-6);

    auto all = Physics::raycastAll({0, -2}, {0, -1}, 10, Physics::kAllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object()->name(), "Platform") << "reported once, at distance 0";
    EXPECT_EQ(all[0].distance, 0);
}

TEST_F(Queries, OverlapCircleAndBoxFindWhatTheyTouch) {
    EXPECT_EQ(Physics::overlapCircle({0, 0}, 1, Physics::kAllLayers), nullptr);
    // From y = -0.8 the circle reaches down to -1.8, past the platform's top at -1.5; from y = 0
    // it stopped at -1.
    Collider* c = Physics::overlapCircle({0, -0.8f}, 1, Physics::kAllLayers);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->object().name(), "Platform");
    EXPECT_EQ(Physics::overlapCircleAll({0, -3.5f}, 2, Physics::kAllLayers).size(), 3u);
    EXPECT_EQ(Physics::overlapCircleAll({0, -3.5f}, 2, mask({"Ground", "JumpBoost"})).size(), 2u);

    // A thin box between the floors touches only the trigger; turned upright it spans all three.
    EXPECT_EQ(Physics::overlapBoxAll({0, -3.5f}, {0.2f, 1}, 0, Physics::kAllLayers).size(), 1u);
    // The angle is in degrees. Upright, the 3.2 width runs from y = -5.1 to -1.9, past the
    // platform's bottom at -2.5 and the ground's top at -4.5.
    EXPECT_EQ(Physics::overlapBoxAll({0, -3.5f}, {3.2f, 0.2f}, 90, Physics::kAllLayers).size(), 3u);
    EXPECT_EQ(Physics::overlapBox({3, -3.5f}, {1, 1}, 0, Physics::kAllLayers), nullptr);
    // Just past the corner of a circle's bounding box but outside the circle itself.
    SceneObject& ball = engine.createObject("Ball");
    ball.transform().setPosition({10, 0, 0});
    ball.addComponent<CircleCollider>().setRadius(1);
    // The centres are 0.85 × √2 = 1.20 apart, more than the radii's sum of 1.1, though the point
    // is inside the ball's bounding box. At 0.65 they are 0.92 apart and the circles meet.
    EXPECT_EQ(Physics::overlapCircle({10.85f, 0.85f}, 0.1f, Physics::kAllLayers), nullptr);
    EXPECT_NE(Physics::overlapCircle({10.65f, 0.65f}, 0.1f, Physics::kAllLayers), nullptr);
}

TEST_F(Queries, CollidersMadeThisFrameAreSeenAndMovedStaticOnesAfterAStep) {
    SceneObject& wall = box("Wall", {5, 0}, {1, 4});
    // No step has run since the wall was made, so the query itself must take new colliders into
    // account. The wall's near face is at 5 - 0.5 = 4.5.
    RaycastHit hit = Physics::raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.5f, 0.02f);

    wall.transform().setPosition({7, 0, 0});
    step();
    EXPECT_NEAR(Physics::raycast({0, 0}, {1, 0}, 10).distance, 6.5f, 0.02f)
        << "static colliders follow";

    wall.setActive(false);
    EXPECT_FALSE(Physics::raycast({0, 0}, {1, 0}, 10)) << "an inactive collider is gone at once";
}

TEST_F(Queries, BodiesAreFoundWhereTheStepsTookThemAndUnderTheirLayer) {
    ground({0, -10});
    SceneObject& crate = this->crate("Crate", {6, 0}, "Enemy");
    const LayerMask enemies = mask({"Enemy"});
    ASSERT_TRUE(Physics::overlapCircle({6, 0}, 0.1f, enemies));
    step(80);  // down onto the ground, nine units below
    const float y = crate.transform().position().y;
    // The checks below need the crate to be well away from its start, so the test stops here if it
    // did not fall.
    ASSERT_LT(y, -8);
    EXPECT_FALSE(Physics::overlapCircle({6, 0}, 0.1f, enemies)) << "not where it started";
    EXPECT_EQ(Physics::overlapCircle({6, y}, 0.1f, enemies), crate.getComponent<Collider>());
    // The ray comes from above the crate's starting place, and must pass through it to the crate's
    // top face, half a unit above its centre.
    RaycastHit hit = Physics::raycast({6, 5}, {0, -1}, 20, enemies);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, y + 0.5f, 0.02f);

    // From here on no step runs: changes of layer and of the enabled flag must show in the very
    // next query.
    crate.setLayer(layerIndex("Box"));
    EXPECT_FALSE(Physics::overlapCircle({6, y}, 0.1f, enemies)) << "left the layer";
    EXPECT_TRUE(Physics::overlapCircle({6, y}, 0.1f, mask({"Box"})));
    crate.getComponent<Collider>()->setEnabled(false);
    // All layers are asked for, so an empty answer can only come from the collider being disabled.
    EXPECT_FALSE(Physics::overlapCircle({6, y}, 0.1f, Physics::kAllLayers));
    crate.getComponent<Collider>()->setEnabled(true);
    EXPECT_TRUE(Physics::overlapCircle({6, y}, 0.1f, mask({"Box"})));
    // Changing the layer and switching the collider off and on must neither leave an old entry in
    // the query tree nor add a second one.
    EXPECT_EQ(world.queryTreeSize(), world.colliderCount()) << "every shape once, none left over";
}

TEST_F(Queries, AnswersComeInTheWorldsOrderWhateverWasAskedBefore) {
    // Four crates on three layers, falling side by side into one pile: the trees they sit in
    // are rearranged as they fall, and queried only now and then.
    const char* layers[] = {"Enemy", "Box", "Enemy", "Default"};
    std::vector<Collider*> made;
    for (int i = 0; i < 4; ++i)
        made.push_back(crate("Crate" + std::to_string(i),
                             {20.0f + 0.3f * static_cast<float>(i), static_cast<float>(i) * 1.2f},
                             layers[i])
                           .getComponent<Collider>());
    box("Floor", {20, -3}, {10, 1}, "Ground");
    for (int i = 0; i < 90; ++i) {
        step();
        // The answer is dropped; the call only matters for querying one layer at uneven moments
        // while the crates move.
        if (i % 7 == 0) Physics::overlapCircleAll({20, -2}, 0.5f, mask({"Enemy"}));
    }
    std::vector<Collider*> found;
    Physics::overlapBoxAll({20.5f, 0}, {8, 8}, 0, mask({"Enemy", "Box", "Default"}), found);
    // The layers alternate, so an answer gathered layer by layer would give crates 0, 2, 1, 3
    // instead of the order they were made in.
    EXPECT_EQ(found, made);
    EXPECT_EQ(Physics::overlapBox({20.5f, 0}, {8, 8}, 0, mask({"Box", "Default"})), made[1])
        << "the first is the earliest made";
}

TEST_F(Queries, AListKeptByTheCallerIsClearedAndReused) {
    // Five null entries stand in for old results: any that survived would show in the size.
    std::vector<Collider*> found(5, nullptr);
    Physics::overlapCircleAll({0, -3.5f}, 2, Physics::kAllLayers, found);
    ASSERT_EQ(found.size(), 3u) << "cleared first";
    // The address is taken once the list has held three results. Going down to one and back to
    // three must fit in that same storage.
    const Collider* const* storage = found.data();
    Physics::overlapBoxAll({0, -3.5f}, {0.2f, 1}, 0, Physics::kAllLayers, found);
    EXPECT_EQ(found.size(), 1u);
    Physics::overlapCircleAll({0, -3.5f}, 2, Physics::kAllLayers, found);
    EXPECT_EQ(found.size(), 3u);
    EXPECT_EQ(found.data(), storage) << "a warm list asks the heap for nothing";
}

TEST_F(Queries, NoWorldFindsNothing) {
    engine.removeSystem(world);
    EXPECT_FALSE(Physics::raycast({0, 0}, {0, -1}, 100));
    EXPECT_EQ(Physics::overlapCircle({0, -2}, 1), nullptr);
    // The list starts with entries because it must be emptied even when there is no world to
    // search.
    std::vector<Collider*> found(2, nullptr);
    Physics::overlapBoxAll({0, -2}, {4, 4}, 0, Physics::kAllLayers, found);
    EXPECT_TRUE(found.empty());
    // Put back so that the fixture is torn down with the world registered, as it was set up.
    engine.addSystem(world);
}

}  // namespace
