// Backgrounds fill the screen's height once and scroll against the camera by their factor.

#include "play/BGScroller.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "play/PlayFixture.h"

using namespace gunline;

namespace {

class Background : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        SceneObject& cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>().orthographicSize = 5;  // the screen is 10 units high
    }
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
    EXPECT_FLOAT_EQ(g.transform().position().x, -0.5f);
}

}  // namespace
