// Traps and hazards: every kind kills a hero who can be hurt, once, and never one on "NoDie";
// the icicle falls once, the blade keeps its timing, the lunge aims in world space, the bomb
// blows up and goes, and a damage volume takes one life and never more than there are.

#include <cmath>

#include "TrapsFixture.h"
#include "objects/DeathObject.h"
#include "objects/FallingTrap.h"
#include "objects/IceShard.h"
#include "objects/MoveXYTrap.h"
#include "objects/Trap02.h"
#include "platform/anim/Ease.h"
#include "platform/render/SpriteRenderer.h"
#include "play/SkeletonAnimController.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

/// A trap put where the hero (standing on the ground at x 0) meets it.
struct Placement {
    const char* templ;
    Vec3 at;        ///< the trap's position
    Vec2 hero;      ///< where the hero starts
    float seconds;  ///< time enough for the trap to reach the hero
};

// The ground's top is at y 0.5; a standing hero is at y 1.3.
const Placement kTraps[] = {
    {"Spike01", {0, 0.8f, 0}, {0, 2.6f}, 1},
    {"NonMoveTrap", {0, 1.2f, 0}, {0, 3.4f}, 1},
    {"MoveXYTrap", {-2, 1.3f, 0}, {0, 1.3f}, 1.5f},
    {"CircleTrap", {0.4f, 1.3f, 0}, {0, 1.3f}, 0.5f},
    {"CircleRotate", {-3, 1.3f, 0}, {0, 1.3f}, 0.5f},
    {"FallingTrap", {0, 6, 0}, {0, 1.3f}, 3},
    {"IceShard", {0, 6, 0}, {0, 1.3f}, 3},
    {"Trap03", {0, 6, 0}, {0, 1.3f}, 1},
    {"Trap04", {0, 0.75f, 0}, {1.2f, 1.3f}, 1},
    {"Trap05", {4, 1.3f, 0}, {0, 1.3f}, 1},
    {"Trap06", {0, 6.5f, 0}, {0, 1.3f}, 1},
    {"Trap07", {5, 1.3f, 0}, {0, 1.3f}, 1},
};

class EachTrap : public TrapsTest, public ::testing::WithParamInterface<Placement> {
  protected:
    void place(const char* heroLayer) {
        const Placement& p = GetParam();
        ground();
        hero(p.hero).setLayer(layerIndex(heroLayer));
        spawn(p.templ, p.at);
    }
};

TEST_P(EachTrap, KillsAHeroWhoCanBeHurtOnce) {
    place("Player");
    seconds(GetParam().seconds);
    EXPECT_EQ(deaths, 1) << GetParam().templ;
    EXPECT_EQ(lives, 4);
    // Revived where it stood (still touching, or in the way again): no second death from the
    // touch that is over.
    seconds(0.5);
    EXPECT_EQ(deaths, 1) << GetParam().templ << " hit a dead hero";
}

TEST_P(EachTrap, NeverKillsAnInvulnerableHero) {
    place("NoDie");
    seconds(GetParam().seconds + 0.5f);
    EXPECT_EQ(deaths, 0) << GetParam().templ;
    EXPECT_EQ(lives, 5);
    EXPECT_FALSE(dead);
}

INSTANTIATE_TEST_SUITE_P(Traps, EachTrap, ::testing::ValuesIn(kTraps),
                         [](const auto& info) { return std::string(info.param.templ); });

class Traps : public TrapsTest {};

TEST_F(Traps, AnIcicleFallsOnceHowEverOftenTheHeroPasses) {
    ground();
    SceneObject& holder = spawn("IceShard", {3, 6, 0});
    SceneObject& ice = *holder.findChild("Shard");
    Ref<SceneObject> alive(&ice);
    IceShard& shard = *ice.getComponent<IceShard>();
    step();
    EXPECT_FALSE(shard.spRenderer->enabled()) << "unseen until it is triggered";
    // A hero that cannot be hurt stands under it: the icicle breaks on it without a death.
    SceneObject& h = hero({3, 1.3f});
    h.setLayer(layerIndex("NoDie"));
    step();
    ASSERT_TRUE(shard.isActive);
    EXPECT_TRUE(shard.spRenderer->enabled());
    EXPECT_FALSE(shard.col2->enabled()) << "it has seen the hero";
    // Another entry while it waits changes nothing.
    seconds(0.2);
    shard.OnTriggerEnter(*h.getComponent<BoxCollider>());
    seconds(0.1);
    EXPECT_FLOAT_EQ(ice.transform().position().y, 6) << "still waiting FallDelay";
    EXPECT_FALSE(shard.col1->enabled());
    seconds(0.2);
    EXPECT_TRUE(shard.col1->enabled()) << "FallDelay after the first entry";
    for (int i = 0; i < 100 && alive; ++i) step();
    EXPECT_FALSE(alive) << "broken on the hero";
    EXPECT_NE(holder.findChild("Cap"), nullptr) << "the ice cap it hung from stays";
    EXPECT_EQ(live("IceShatter").size(), 1u) << "one icicle, one set of splinters";
    EXPECT_EQ(deaths, 0);
}

TEST_F(Traps, ASlidingBladeComesBackEveryTwoDurationsAfterOneDelay) {
    SceneObject& saw = spawn("MoveXYTrap", {0, 5, 0});
    MoveXYTrap& m = *saw.getComponent<MoveXYTrap>();
    m.duration = 1;
    m.distance = 3;
    m.DelayTime = 0.5f;
    Transform& t = saw.transform();
    // Ten clockwise turns over the trip out and back, eased as one: the angle (kept within a
    // turn) at `f` of the trip.
    auto turned = [](float f) {
        float a = std::fmod(MoveXYTrap::kTurns * evaluate(Ease::InOutBack, f), 360.0f);
        return a < 0 ? a + 360 : a;
    };
    auto angle = [&] {
        float a = std::fmod(t.localEulerAngles().z, 360.0f);
        return a < 0 ? a + 360 : a;
    };
    step();        // it starts
    seconds(0.5);  // the delay, once
    EXPECT_NEAR(t.position().x, 0, 1e-3);
    for (int loop = 0; loop < 2; ++loop) {
        seconds(0.5);
        EXPECT_NEAR(angle(), turned(0.25f), 1) << "loop " << loop;
        seconds(0.5);
        EXPECT_NEAR(t.position().x, 3, 1e-3) << "out, loop " << loop;
        seconds(0.5);
        EXPECT_NEAR(angle(), turned(0.75f), 1) << "loop " << loop;
        seconds(0.5);
        EXPECT_NEAR(t.position().x, 0, 1e-3) << "back, loop " << loop << " (no delay between)";
    }
}

TEST_F(Traps, ALungingTrapAimsAtTheHeroInTheWorldUnderAShiftedLevel) {
    // The level root is shifted along x (as the level build aligns it) and the trap lies in it.
    SceneObject& level = engine.createObject("Level");
    level.transform().setPosition({7.5f, 0, 0});
    SceneObject& trap = spawn("Trap05", {11.5f, 1.3f, 0});
    trap.transform().setParent(&level.transform(), true);
    SceneObject* head = trap.findChild("Lunge/Head");
    ASSERT_NE(head, nullptr);
    Ref<SceneObject> lunge(trap.findChild("Lunge"));
    // A hero that cannot be hurt, so the head flies all the way to where the hero stood.
    hero({7.5f, 1.3f}, 0).setLayer(layerIndex("NoDie"));
    seconds(0.1);
    ASSERT_TRUE(lunge->getComponent<Trap02>()->lunging());
    seconds(0.21);
    ASSERT_TRUE(lunge) << "arrives at 0.3 s";
    EXPECT_NEAR(head->transform().position().x, 7.5f, 0.05f) << "the hero's world x";
    EXPECT_NEAR(head->transform().position().y, 1.3f, 0.05f);
    step(2);
    EXPECT_FALSE(lunge) << "the lunge is over: gone";
    EXPECT_EQ(live("Trap05").size(), 1u) << "its mount stays";
}

TEST_F(Traps, ABombShowsItselfFallsAndBlowsUpOnTheGround) {
    ground();
    SceneObject& bomb = spawn("FallingTrap", {0, 6, 0});
    FallingTrap& f = *bomb.getComponent<FallingTrap>();
    step();
    ASSERT_TRUE(f.playerSkeleton);
    EXPECT_FALSE(f.playerSkeleton->object().activeSelf()) << "hidden until the hero comes";
    Ref<SceneObject> ref(&bomb);
    // The hero runs under it and on: the bomb misses and lands.
    SceneObject& h = hero({-1, 1.3f});
    h.getComponent<RigidBody>()->setVelocity({10, 0});
    step(2);
    EXPECT_TRUE(f.playerSkeleton->object().activeSelf());
    EXPECT_TRUE(f.rigidbody->isKinematic()) << "waiting FallDelay";
    h.transform().setPosition({8, 1.3f, 0});
    h.getComponent<RigidBody>()->setVelocity({0, 0});
    seconds(f.FallDelay + 0.1f);
    EXPECT_LT(bomb.transform().position().y, 6) << "falling";
    seconds(2.5);
    EXPECT_FALSE(ref) << "blown up on the ground and gone";
    EXPECT_EQ(deaths, 0);
}

TEST_F(Traps, ADamageVolumeTakesOneLifeAndNeverMoreThanThereAre) {
    SceneObject& zone = spawn("DeathObject", {0, 0, 0});
    zone.getComponent<BoxCollider>()->setSize({4, 4});
    SceneObject& h = hero({10, 0}, 0);
    struct Case {
        const char* layer;
        int livesBefore;
        int livesAfter;
    };
    for (Case c :
         {Case{"Player", 5, 4}, Case{"Player", 1, 0}, Case{"Player", 0, 0}, Case{"NoDie", 3, 3}}) {
        lives = c.livesBefore;
        h.setLayer(layerIndex(c.layer));
        h.transform().setPosition({0, 0, 0});
        step(2);
        h.transform().setPosition({10, 0, 0});
        step(2);
        EXPECT_EQ(lives, c.livesAfter) << c.layer << " with " << c.livesBefore << " lives";
    }
    EXPECT_EQ(deaths, 0) << "no death, only lives";
}

}  // namespace
