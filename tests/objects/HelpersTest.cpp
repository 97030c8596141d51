// The small helpers of the level furniture: timed switch-off and removal, the pulsing marker,
// the y spin, the scrolling picture, the end-of-animation hide and the fit to the screen.

#include <cmath>

#include "TrapsFixture.h"
#include "objects/DeActiveObject.h"
#include "objects/DestroyObj.h"
#include "objects/FitScaleToScreen.h"
#include "objects/Rotate.h"
#include "objects/Test.h"
#include "objects/UvScroll.h"
#include "objects/hideWhenPlayDone.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class Helpers : public TrapsTest {};

TEST_F(Helpers, APooledEffectSwitchesItselfOffEveryTimeAfterItsTime) {
    SceneObject& fx = engine.createObject("Effect");
    fx.setActive(false);
    fx.addComponent<DeActiveObject>().time = 1;
    for (int shown = 0; shown < 2; ++shown) {
        fx.setActive(true);
        seconds(0.9);
        EXPECT_TRUE(fx.activeSelf()) << shown;
        seconds(0.2);
        EXPECT_FALSE(fx.activeSelf()) << shown;
    }
}

TEST_F(Helpers, DestroyObjRemovesItsObjectOnceItsTimerRunsOut) {
    SceneObject& o = engine.createObject("Debris");
    o.addComponent<DestroyObj>().timer = 0.5f;
    Ref<SceneObject> ref(&o);
    seconds(0.46);
    EXPECT_TRUE(ref);
    seconds(0.08);
    EXPECT_FALSE(ref);
}

TEST_F(Helpers, TheMarkerPulsesBetweenNothingAndFullSizeEveryHalfSecond) {
    SceneObject& m = engine.createObject("Marker");
    m.transform().setLocalScale({3, 3, 3});
    gunline::Test& pulse = m.addComponent<gunline::Test>();  // not the test framework's
    step();
    EXPECT_TRUE(pulse.isBlink) << "full size: the next pulse shrinks";
    struct Sample {
        float at;     ///< s since it started
        float scale;  ///< x scale then
    };
    // Each pulse takes 0.4 s of the 0.5 s between starts. The first goes for full size, where
    // it already is; then it is gone by 0.9 s and full again by 1.4 s.
    int done = 0;
    for (Sample s : {Sample{0.2f, 3}, Sample{0.7f, 1.5f}, Sample{0.94f, 0}, Sample{1.2f, 1.5f},
                     Sample{1.44f, 3}, Sample{1.7f, 1.5f}}) {
        int frames = static_cast<int>(s.at / Clock::kFixedStep + 0.5f);
        step(frames - done);
        done = frames;
        EXPECT_NEAR(m.transform().localScale().x, s.scale, 0.2f) << "at " << s.at << " s";
    }
    pulse.StopBlink();
    seconds(0.5);  // the pulse under way ends
    float held = m.transform().localScale().x;
    seconds(1);
    EXPECT_FLOAT_EQ(m.transform().localScale().x, held) << "no pulse after StopBlink";
}

TEST_F(Helpers, RotateSpinsAbout_yAt100DegreesASecond) {
    SceneObject& o = engine.createObject("Beacon");
    o.transform().setEulerAngles({0, 30, 0});
    o.addComponent<Rotate>();
    step();  // it records the angles it starts from
    seconds(1);
    EXPECT_NEAR(o.transform().eulerAngles().y, 130, 2.5f);
    seconds(3);
    EXPECT_NEAR(o.transform().eulerAngles().y, std::fmod(30 + 400.0f, 360.0f), 2.5f)
        << "kept within a turn";
}

TEST_F(Helpers, AScrollingPictureWrapsRoundInTwoPartsOfItsRectangle) {
    SceneObject& o = engine.createObject("Belt");
    SpriteRenderer& r = o.addComponent<SpriteRenderer>();
    Sprite belt;
    belt.texture = 7;
    belt.uv = {0, 0, 1, 1};
    belt.width = belt.height = 100;
    r.setSprite(belt);
    o.addComponent<UvScroll>().scrollSpeed = 0.5f;
    seconds(0.5);  // 0.25 of a picture scrolled: the offset is −0.25, kept as 0.75 within one
    const float shift = r.textureOffset.x;
    EXPECT_NEAR(shift, 0.75f + Clock::kFixedStep * 0.5f, 0.02f);
    DrawList list;
    r.submit(list);
    ASSERT_EQ(list.items().size(), 2u) << "split where the picture's edge has scrolled to";
    const auto& v = list.vertices();
    // The first part shows the picture from `shift` to its right edge, the second the rest.
    EXPECT_NEAR(v[0].uv.x, shift, 1e-4);
    EXPECT_NEAR(v[1].uv.x, 1, 1e-4);
    EXPECT_NEAR(v[4].uv.x, 0, 1e-4);
    EXPECT_NEAR(v[5].uv.x, shift, 1e-4);
    EXPECT_NEAR(v[1].position.x, v[4].position.x, 1e-4) << "the parts meet";
    EXPECT_NEAR(v[5].position.x - v[0].position.x, 1, 1e-4) << "together the whole rectangle";
}

TEST_F(Helpers, AnAnimationHidesItsObjectWithTheMessage) {
    SceneObject& o = engine.createObject("Flash");
    o.addComponent<hideWhenPlayDone>();
    o.sendMessage("deActive");
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(Helpers, TheSpanBetweenTwoMarkersIsStretchedToFillTheScreen) {
    SceneObject& camObj = engine.createObject("Main Camera");
    camObj.setTag("MainCamera");
    camObj.transform().setPosition({0, 0, -10});
    Camera& cam = camObj.addComponent<Camera>();
    cam.orthographicSize = 5;
    SceneObject& sky = engine.createObject("Sky");
    for (int i = 0; i < 3; ++i) sky.addChild("Part" + std::to_string(i));
    sky.addChild("Left").transform().setLocalPosition({-2, -1, 0});
    sky.addChild("Right").transform().setLocalPosition({2, 1, 0});
    sky.addComponent<FitScaleToScreen>();
    step();
    Vec3 a = cam.worldToScreenPoint(sky.transform().child(3)->position());
    Vec3 b = cam.worldToScreenPoint(sky.transform().child(4)->position());
    EXPECT_NEAR(std::abs(b.x - a.x), Screen::width(), 1) << "the span fills the width";
    EXPECT_NEAR(std::abs(b.y - a.y), Screen::height(), 1) << "and the height";
}

}  // namespace
