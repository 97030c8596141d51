// SkeletonAnimation on an object: world transforms of attachments, skins, mirroring, the
// animate step of the frame, swapping data, drawing and the animation-needs check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationNeeds.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonSystem.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace gunline;

namespace {

// The function-local static parses the fixture file on the first call and keeps it for the life of
// the process, so the tests here share one const copy.
std::shared_ptr<const SkeletonData> soldier() {
    static auto d =
        SkeletonData::loadFile(GUNLINE_TEST_FIXTURES "/skeletons/soldier.json", "soldier");
    return d;
}

// The size check must come first, since the loop indexes both vectors by the same counter.
// ASSERT_EQ returns only from this helper, so the calling test carries on after a mismatch. Points
// are compared in order, so a rotated or reversed outline fails too.
void expectPoints(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-5) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-5) << "point " << i;
    }
}

class Skeletons : public ::testing::Test {
  protected:
    // Both systems are registered before a test creates its objects, so the frames of run()
    // advance skeletons as well as tweens.
    Skeletons() {
        engine.addSystem(skeletons);
        engine.addSystem(tweens);
    }
    // Neither initialSkin nor animationName is set here, so the skeleton starts in the default
    // skin. The reference points at a component owned by its object and is good only while that
    // object lives.
    SkeletonAnimation& make(const char* name = "Soldier") {
        SceneObject& o = engine.createObject(name);
        auto& s = o.addComponent<SkeletonAnimation>();
        s.setSkeletonData(soldier());
        return s;
    }
    // Steps of 1/8 s add up exactly in binary, and the small margin keeps rounding from adding a
    // frame. run(0.5f) gives four frames; a length that is no multiple is rounded up, so 0.3 s
    // gives three. The step is real time, which the clock's time scale then turns into game time.
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += 0.125f) engine.frame(0.125);
    }

    Engine engine;
    SkeletonSystem skeletons;
    TweenSystem tweens;
};

// The bar's corner (0, -0.1) turns by 90° to (0.1, 0), and adding the arm's (0.5, 1.25) gives the
// first expected point, (0.6, 1.25).
TEST_F(Skeletons, AttachmentWorldOutlineFollowsBonesObjectAndFacing) {
    SkeletonAnimation& s = make();
    s.setSkin("gun01");
    // gun01 is a 1 × 0.2 bar from the arm bone's origin along its x; the arm sits at
    // (0.5, 1.25) turned 90°, so the bar points up.
    expectPoints(s.attachmentWorldOutline("gun"),
                 {{0.6f, 1.25f}, {0.6f, 2.25f}, {0.4f, 2.25f}, {0.4f, 1.25f}});

    Transform& t = s.object().transform();
    t.setPosition({10, 0, 0});
    // Each point maps to (10 - 2x, 2y), so (0.6, 1.25) becomes (8.8, 2.5). The points keep their
    // order, which means the mirrored outline runs clockwise. No frame is run in between: the
    // outline must follow the transform at once.
    t.setLocalScale({-2, 2, 1});  // facing left at twice the size
    expectPoints(s.attachmentWorldOutline("gun"),
                 {{8.8f, 2.5f}, {8.8f, 4.5f}, {9.2f, 4.5f}, {9.2f, 2.5f}});
    auto arm = s.boneWorld("arm");
    ASSERT_TRUE(arm.has_value());
    // The arm's origin at x 0.5 lands on 10 - 2 · 0.5 = 9. An unknown bone gives an empty optional
    // instead of an error, hence the check before the dereference.
    EXPECT_NEAR(arm->apply({0, 0}).x, 9, 1e-5);
    EXPECT_FALSE(s.boneWorld("tail").has_value());
}

// An attachment is looked up in the current skin and, failing that, in the default one, which is
// why the body keeps its four points under gun02. A refused setSkin returns false and must leave
// the earlier choice in place.
TEST_F(Skeletons, SkinsSwapAttachmentsAndUnknownSkinKeepsTheCurrent) {
    SkeletonAnimation& s = make();
    EXPECT_TRUE(s.attachmentWorldOutline("gun").empty()) << "the default skin has no gun";
    EXPECT_TRUE(s.setSkin("gun02"));
    EXPECT_EQ(s.attachmentWorldOutline("gun").size(), 6u);
    EXPECT_FALSE(s.setSkin("gun09"));
    EXPECT_EQ(s.skeleton()->skinName(), "gun02");
    EXPECT_EQ(s.attachmentWorldOutline("body").size(), 4u) << "default attachments stay";
}

TEST_F(Skeletons, AnimatesInTheFrameOnGameTimeWithCallbacks) {
    SkeletonAnimation& s = make();
    s.setSkin("gun01");
    TrackEntry* die = s.state().setAnimation(0, "die", false);
    // The mix is turned off before the first frame so that the rotation checked below is the
    // animation's own value and not a blend.
    die->mixDuration = 0;
    bool done = false;
    die->onComplete.add([&](TrackEntry&) { done = true; });
    run(0.5f);
    EXPECT_FLOAT_EQ(s.skeleton()->findBone("body")->rotation, 45);
    EXPECT_TRUE(s.attachmentWorldOutline("gun").empty()) << "the gun is dropped half-way";

    // Frames still run at scale 0, but game time stands still at 0.5 s. The later half second then
    // brings the animation to its end at 1 s, which fires the callback.
    engine.clock().setTimeScale(0);
    run(1.0f);
    EXPECT_FALSE(done) << "frozen with game time";
    engine.clock().setTimeScale(1);
    run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(s.skeleton()->slots()[0].color, (Color{1, 0, 0, 1}));

    // 0.25 s of game time at speed 2 is 0.5 s of the one-second idle. The zero mix again keeps the
    // previous pose out of the result.
    s.timeScale = 2;
    s.state().setAnimation(0, "idle", true)->mixDuration = 0;
    run(0.25f);
    EXPECT_FLOAT_EQ(s.skeleton()->findBone("body")->y, 1.1f)
        << "half-way up the bob at twice the speed";
}

TEST_F(Skeletons, InitialAnimationSkinAndDataSwap) {
    SceneObject& o = engine.createObject("Boss");
    auto& s = o.addComponent<SkeletonAnimation>();
    // Skin and animation names have to be set before setSkeletonData, which is the call that
    // applies them.
    s.initialSkin = "gun02";
    s.animationName = "idle";
    s.setSkeletonData(soldier());
    ASSERT_NE(s.state().current(0), nullptr);
    EXPECT_EQ(s.state().current(0)->name(), "idle");
    EXPECT_EQ(s.skeleton()->skinName(), "gun02");

    s.clearState();
    EXPECT_EQ(s.state().current(0), nullptr);
    EXPECT_FLOAT_EQ(s.skeleton()->findBone("body")->y, 1);

    // The new names go in before the swap, because the new data is searched for them as it is set.
    // The component also takes over the name of the data in skeletonName.
    auto sample = SkeletonData::load("Sample");
    s.initialSkin = "gun05";
    s.animationName = "run";
    s.setSkeletonData(sample);
    EXPECT_EQ(s.skeletonData(), sample.get());
    EXPECT_EQ(s.skeletonName.name, "Sample");
    EXPECT_EQ(s.state().current(0)->name(), "run");

    // Missing data: nothing plays, nothing draws, nothing crashes.
    SceneObject& empty = engine.createObject("Empty");
    auto& none = empty.addComponent<SkeletonAnimation>();
    // state() can be used without data, but setAnimation then returns null, so a caller that may
    // lack data must test the entry before setting anything on it.
    EXPECT_FALSE(none.valid());
    EXPECT_EQ(none.state().setAnimation(0, "idle", true), nullptr);
    run(0.25f);
}

TEST_F(Skeletons, DrawsEachVisibleSlotTintedInOneItem) {
    SkeletonAnimation& s = make();
    s.setSkin("gun02");
    s.orderInLayer = 3;
    DrawList list;
    s.submit(list);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.items()[0].key.order, 3);
    // torso: 4 corners + 4 outline quads; gun: concave hexagon; head: 12-gon.
    EXPECT_EQ(list.vertices().size(), 4u + 16u + 6u + 12u);
    // A polygon of n corners takes n - 2 triangles: 2 for the torso, 8 for its four outline quads,
    // 4 for the hexagon and 10 for the 12-gon, so 24 triangles or 72 indices.
    EXPECT_EQ(list.items()[0].indexCount, (2u + 8u + 4u + 10u) * 3u);
    // The torso is drawn first, so vertices 0 and 3 are its corners, one at the bottom and one at
    // the top of the gradient.
    EXPECT_EQ(list.vertices()[0].color, (Color{0x33 / 255.0f, 0x66 / 255.0f, 0xcc / 255.0f, 1}));
    EXPECT_EQ(list.vertices()[3].color, (Color{0x66 / 255.0f, 0x99 / 255.0f, 1, 1}))
        << "gradient to the top";

    // The tint multiplies every colour; a colour tween drives it.
    tween::fade(s, 0, 1).setEase(Ease::Linear);
    run(0.5f);
    // Without the clear, vertex 0 would still be the one from the first, untinted drawing.
    list.clear();
    s.submit(list);
    EXPECT_FLOAT_EQ(list.vertices()[0].color.a, 0.5f);
}

TEST(ShapeMesh, ConcavePolygonFillsWithoutCoveringItsNotch) {
    // An L: the notch's centre (1.5, 1.5) must stay uncovered.
    std::vector<Vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    auto tri = triangulate(l);
    // Six corners make four triangles, three indices each.
    ASSERT_EQ(tri.size(), 12u);
    float area = 0;
    for (size_t i = 0; i < tri.size(); i += 3) {
        Vec2 a = l[tri[i]], b = l[tri[i + 1]], c = l[tri[i + 2]];
        // This is the signed area, so a clockwise triangle would be subtracted. The corners (0,
        // 0), (2, 0), (2, 1) give 0.5 · (2 · 1 - 0 · 2) = 1. The total of 3 is the 2 × 2 square
        // less its 1 × 1 notch.
        area += 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    EXPECT_FLOAT_EQ(area, 3) << "counter-clockwise triangles covering exactly the L";
    // The same outline listed clockwise must also be accepted; only the number of indices is
    // checked here.
    std::vector<Vec2> cw(l.rbegin(), l.rend());
    EXPECT_EQ(triangulate(cw).size(), 12u);
}

class Shooter : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Shooter)
  public:
    // The first list holds animations and the second events, so "shoot" is asked for once as each.
    AnimationNeeds requiredAnimations() const override {
        return {{"idle", "shoot", "jump"}, {"shoot"}};
    }
};

TEST_F(Skeletons, NeedsCheckFindsTheSkeletonOfEachUser) {
    SceneObject& enemy = engine.createObject("Sniper");
    enemy.addComponent<Shooter>();
    SceneObject& body = enemy.addChild("Body");
    // Only the name is set and no data is handed over: the check has to find the skeleton on a
    // child of the user and look up its data by that name.
    body.addComponent<SkeletonAnimation>().skeletonName.name = "Sample";
    SceneObject& lone = engine.createObject("Lone");
    lone.addComponent<Shooter>();

    // A message is built from the label passed in, the object, the component and the problem. With
    // "Lone" as both label and object name, it appears twice below.
    EXPECT_EQ(checkSkeletonUsers(enemy, "Sniper03"),
              (std::vector<std::string>{
                  "Sniper03: Sniper: Shooter: skeleton \"Sample\" has no animation \"jump\""}));
    EXPECT_EQ(
        checkSkeletonUsers(lone, "Lone"),
        (std::vector<std::string>{"Lone: Lone: Shooter: no skeleton to play its animations on"}));
}

}  // namespace
