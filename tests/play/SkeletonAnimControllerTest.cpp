// The animation calls every actor makes: PlayAnim keeps a playing animation and holds still
// while the hero is dead, PlayAnimBoss always restarts; completion callbacks fire once per
// started animation; event lists follow the call that started the animation.

#include "play/SkeletonAnimController.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonSystem.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "play/Hero.h"
#include "play/PlayFixture.h"
#include "player/PlayerController.h"

using namespace gunline;

namespace {

// Gives each test one actor with a skeleton and its controller, run by a skeleton system on the
// engine. Tests start animations through the controller, advance frames and inspect the track
// entries they got back.
class Anim : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        engine.addSystem(skeletons);
        SceneObject& o = engine.createObject("Actor");
        auto& skel = o.addComponent<SkeletonAnimation>();
        skel.skeletonName.name = "actor";
        skel.animationName = "";
        skel.initialize();
        anim = &o.addComponent<SkeletonAnimController>();
        frames(1);
    }
    void TearDown() override {
        // The system is a member of this class and the engine one of the base, so the system is
        // destroyed first. It has to leave the engine before that.
        engine.removeSystem(skeletons);
        PlayFixture::TearDown();
    }
    // Track 0 is where the controller's calls put their animations.
    TrackEntry* current() { return anim->animator->state().current(0); }

    SkeletonSystem skeletons;
    SkeletonAnimController* anim = nullptr;
};

TEST_F(Anim, FindsItsSkeletonOnTheObject) {
    ASSERT_TRUE(anim->animator);
    EXPECT_TRUE(anim->animator->valid());
}

TEST_F(Anim, PlayAnimKeepsThePlayingAnimationAndPlayAnimBossRestartsIt) {
    TrackEntry* idle = anim->PlayAnim("idle", true);
    ASSERT_NE(idle, nullptr);
    // Twelve frames at 1/60 s make 0.2 s, comfortably past the 0.15 checked below.
    frames(12);
    float t = idle->trackTime();
    EXPECT_GT(t, 0.15f);
    // Null means that nothing was started, so callers must check the result before using the
    // entry.
    EXPECT_EQ(anim->PlayAnim("idle", true), nullptr);
    EXPECT_EQ(current(), idle);
    EXPECT_FLOAT_EQ(current()->trackTime(), t) << "not restarted";

    TrackEntry* again = anim->PlayAnimBoss("idle", true);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, idle);
    EXPECT_EQ(current()->trackTime(), 0.0f);

    // The third argument turns mixing off and the fourth is the delay in seconds. Left at its
    // default, as in the last call of this test, the skeleton's own mix applies.
    TrackEntry* cut = anim->PlayAnim("run", false, false, 0.25f);
    EXPECT_EQ(cut->mixDuration, 0.0f) << "no mix with the previous one";
    EXPECT_EQ(cut->delay, 0.25f);
    EXPECT_GT(anim->PlayAnim("shoot", false)->mixDuration, 0.0f) << "the skeleton's mix";
}

TEST_F(Anim, NoActorChangesAnimationThroughPlayAnimWhileTheHeroIsDead) {
    anim->PlayAnim("idle", true);
    auto& hero = engine.createObject("Hero").addComponent<PlayerController>();
    // No frame runs between setting the flag and the next call, so PlayAnim has to look at the
    // hero's state at the moment it is called.
    hero.IsDie = true;
    EXPECT_EQ(anim->PlayAnim("run", true), nullptr);
    EXPECT_EQ(current()->name(), "idle");
    EXPECT_NE(anim->PlayAnimBoss("run", true), nullptr) << "bosses and markers go on";
    hero.IsDie = false;
    EXPECT_NE(anim->PlayAnim("shoot", false), nullptr);
}

TEST_F(Anim, WithoutAHeroNobodyIsDead) {
    // PlayAnim must cope with a null hero and treat it as not dead.
    ASSERT_EQ(Hero::Find(), nullptr);  // the menus
    EXPECT_NE(anim->PlayAnim("run", true), nullptr);
}

// Callbacks are bound as an object and method pair, and that pair is what lets the same callback
// be recognised when it is given twice.
struct Listener {
    int ends = 0;
    std::vector<std::string> events;
    void OnEnd(TrackEntry&) { ++ends; }
    void OnEvent(TrackEntry&, const Event& e) { events.push_back(e.name()); }
};

TEST_F(Anim, ACompletionCallbackGivenTwiceFiresOncePerStartedAnimation) {
    Listener l;
    TrackEntry* e = anim->PlayAnimBoss("shoot", false, true, 0, {&l, &Listener::OnEnd});
    SkeletonAnimController::AttachOnEnd(*e, {&l, &Listener::OnEnd});
    int lambdaCalls = 0;
    // Two lambdas have no object and method pair to compare. They share one counter, so the
    // expected 1 shows that just one of them ran.
    SkeletonAnimController::AttachOnEnd(*e, AnimCallback([&](TrackEntry&) { ++lambdaCalls; }));
    SkeletonAnimController::AttachOnEnd(*e, AnimCallback([&](TrackEntry&) { ++lambdaCalls; }));
    seconds(1);
    EXPECT_EQ(l.ends, 1);
    EXPECT_EQ(lambdaCalls, 1) << "an unkeyed callback is the entry's one completion callback";

    anim->PlayAnimBoss("shoot", false, true, 0, {&l, &Listener::OnEnd});
    // Only the second entry plays to its end, so the count goes from 1 to 2 and not to 3.
    anim->PlayAnimBoss("shoot", false, true, 0, {&l, &Listener::OnEnd});  // replaces the first
    seconds(1);
    EXPECT_EQ(l.ends, 2) << "the replaced entry never completes; its callback stays with it";
}

TEST_F(Anim, EventListsFollowTheCallThatStartedTheAnimation) {
    Listener hero, boss;
    // Removing a listener that was never added must do no harm, so callers can remove before
    // adding.
    anim->SkeletonEvent.remove(&hero, &Listener::OnEvent);
    anim->SkeletonEvent.add(&hero, &Listener::OnEvent);
    anim->SkeletonEvent.add(&hero, &Listener::OnEvent);  // subscribed once
    anim->SkeletonEventBoss.add(&boss, &Listener::OnEvent);

    anim->PlayAnim("shoot", false);
    // 0.6 s is 36 frames, enough to reach the event inside the clip.
    seconds(0.6);
    EXPECT_EQ(hero.events, std::vector<std::string>{"shoot"});
    EXPECT_TRUE(boss.events.empty());

    anim->PlayAnimBoss("shoot", false);
    seconds(0.6);
    // The hero's list still holds the single event from the first call, so the boss call sent
    // nothing to it.
    EXPECT_EQ(hero.events.size(), 1u);
    EXPECT_EQ(boss.events, std::vector<std::string>{"shoot"});
}

TEST_F(Anim, QueueCutsHardAndAFrozenPoseHolds) {
    anim->PlayAnimBoss("shoot", false);
    // The queued animation waits behind "shoot" and takes over without blending; 0.9 s later, or
    // 54 frames, it is the current one.
    TrackEntry* next = anim->AddAnimToQueue("idle", true, 0.2f);
    EXPECT_EQ(next->mixDuration, 0.0f);
    EXPECT_EQ(next->delay, 0.2f);
    seconds(0.9);
    EXPECT_EQ(current()->name(), "idle");

    TrackEntry* pose = anim->playAnimtWithTime0("appear", 0.1f);
    EXPECT_FALSE(pose->loop);
    seconds(0.5);
    // Thirty frames have passed and the track time has not moved on. The entry check below also
    // rules out that the pose was replaced in the meantime.
    EXPECT_FLOAT_EQ(current()->trackTime(), 0.2f);
    EXPECT_EQ(current(), pose);
}

}  // namespace
