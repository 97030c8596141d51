// The plain follow camera: it settles on its target without overshooting, inside the bounds
// that are switched on.

#include "RailFixture.h"
#include "play/CameraFollow.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

class Follow : public RailTest {};

TEST_F(Follow, SettlesOnItsTargetWithinTheEnabledBounds) {
    SceneObject& target = makeMarker("Target", {10, 20});
    SceneObject& cam = engine.createObject("Camera");
    cam.transform().setPosition({0, 0, -10});
    auto& follow = cam.addComponent<CameraFollow>();
    follow.Target = &target.transform();
    follow.YmaxEnabled = true;
    follow.YMaxValue = 5;
    follow.XMinEnabled = true;  // lower bounds do not hold back a target above them
    follow.XMinValue = -100;

    float previous = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        float x = cam.transform().position().x;
        EXPECT_GE(x, previous);
        EXPECT_LE(x, 10 + 1e-4f);
        previous = x;
    }
    EXPECT_NEAR(cam.transform().position().x, 10, 0.01f);
    EXPECT_NEAR(cam.transform().position().y, 5, 0.01f);
    EXPECT_FLOAT_EQ(cam.transform().position().z, -10);
    EXPECT_EQ(CameraFollow::Instance, &follow);
}

}  // namespace
