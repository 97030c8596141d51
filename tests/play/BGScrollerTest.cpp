// Backgrounds fill the screen's height once and scroll against the camera by their factor.

#include "play/BGScroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "play/PlayFixture.h"

using namespace gunline;

namespace {

// Each test gets its own camera, and no background exists until the test calls group with the
// strips it wants.
class Background : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        SceneObject& cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>().orthographicSize = 5;  // the screen is 10 units high
    }
    // The layers are in place before the scroller is added, so what it measures on waking or in
    // its first frame covers all of them. The frame run here has to pass before a test reads the
    // scale, the bounds or the copies.
    BGScroller& group(std::initializer_list<std::pair<float, float>> layers) {  // (y, height)
        SceneObject& g = engine.createObject("Group");
        for (auto [y, h] : layers) {
            SceneObject& layer = g.addChild("Layer");
            layer.transform().setLocalPosition({0, y, 0});
            layer.addComponent<SpriteRenderer>().size = {40, h};
        }
        auto& s = g.addComponent<BGScroller>();
        frames(1);
        return s;
    }
};

TEST_F(Background, FitsTheScreenHeight) {
    EXPECT_FLOAT_EQ(group({{0, 10}}).transform().localScale().x, 1.0f)
        << "spans the screen already";
    // The strips reach from -2.5 to 0 and from 0 to 2.5. The group is then 5 units high on a 10
    // unit screen, which gives the scale of 2.
    BGScroller& half = group({{-1.25f, 2.5f}, {1.25f, 2.5f}});  // together 5 units high
    EXPECT_FLOAT_EQ(half.MIN, -2.5f);
    EXPECT_FLOAT_EQ(half.MAX, 2.5f);
    EXPECT_FLOAT_EQ(half.transform().localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(half.transform().localScale().z, 2.0f);
}

TEST_F(Background, ScrollsByItsFactorOnMoveX) {
    BGScroller& g = group({{0, 10}});
    g.scrollSpeed = 0.25f;
    g.object().sendMessage("moveX", 2.0f);
    // A camera step of 2 times the factor 0.25 moves the group 0.5, against the camera and
    // therefore to the left.
    EXPECT_FLOAT_EQ(g.transform().position().x, -0.5f);
}

TEST_F(Background, ItsArtRepeatsWithoutEndAndEveryOtherCopyIsMirrored) {
    BGScroller& g = group({{0, 10}});  // one strip, 40 wide
    g.scrollSpeed = 0.6f;
    ASSERT_FLOAT_EQ(g.stripWidth(), 40);
    ASSERT_EQ(g.object().children().size(), 4u) << "the strip and three copies";
    // However far the camera goes either way, strips cover the screen's width around 0.
    for (float moved = 0; moved < 3000; moved += 7.5f) {
        // The first 200 steps of 7.5 take the group 900 units left at factor 0.6. The next 200
        // steps of -15 bring it back through 0 to 900 units right, so both directions are covered.
        g.object().sendMessage("moveX", moved < 1500 ? 7.5f : -15.0f);
        float lowest = 1e9f, highest = -1e9f;
        for (auto& strip : g.object().children()) {
            float x = strip->transform().position().x;
            // Half the strip's width of 40 is 20, in world units as well, because a layer 10 high
            // leaves the group at scale 1.
            lowest = std::min(lowest, x - 20);
            highest = std::max(highest, x + 20);
            bool mirrored = strip->transform().localScale().x < 0;
            // The slot number counted from the group's origin can be negative, and in C++ -3 % 2
            // is -1. The sign is dropped first, so local x -120 gives slot 3, which is odd and
            // must be mirrored.
            float k = std::round((strip->transform().localPosition().x) / 40);
            EXPECT_EQ(mirrored, static_cast<int>(std::fabs(k)) % 2 == 1);
        }
        ASSERT_LE(lowest, -8.9f) << "after " << moved;
        ASSERT_GE(highest, 8.9f) << "after " << moved;
    }
}

}  // namespace
