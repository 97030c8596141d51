// The vector graphics of menus: rounded panels with outlines, and skeletons drawn by a canvas
// in its own pixels rather than in the world.

#include <gtest/gtest.h>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiShape.h"
#include "platform/ui/UiSystem.h"

using namespace gunline;

namespace {

// Builds a bare menu canvas, renders it to a picture and reads single pixels back, so shape,
// outline, gradient and skeleton drawing are checked by colour at points worked out from the
// layout. The fixture's scene callback fills `canvas`, so the scene must load before a test adds
// elements, and the black camera background makes an undrawn pixel read 0, 0, 0. The last test
// needs no renderer: it sends pointer presses to a UiSystem and counts clicks.
class MenuGraphics : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setConsoleLevel(LogLevel::Error);
        engine.addSystem(renderer);
        engine.scenes().registerScene("Menu", -1, [this](Scene& s) { canvas = &ui::canvas(s); });
        engine.scenes().loadNow("Menu");
        SceneObject& cam = engine.createObject("Cam");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>().backgroundColor = Color::black();
    }
    /// The red, green and blue bytes at canvas pixel (x, y), y up.
    static std::array<int, 3> at(const Picture& p, int x, int y) {
        // The picture's rows run downwards from the top, so y is flipped: canvas y 0 is row 719
        // and y 459 is row 260.
        auto c = p.rgba(x, 719 - y);
        return {c[0], c[1], c[2]};
    }

    Engine engine;
    Renderer renderer;
    SceneObject* canvas = nullptr;
};

TEST_F(MenuGraphics, ARoundedPanelFillsItsBoxButNotItsCornersAndOutlinesItsEdge) {
    SceneObject& o =
        ui::fixed(*canvas, "Panel", {0, 0}, {640, 360}, {400, 200});  // 440…840, 260…460
    auto& panel = o.addComponent<UiShape>();
    panel.color = Color::red();
    panel.cornerRadius = 40;
    panel.outlineColor = {0, 0, 1, 1};
    panel.outlineWidth = 6;
    Picture p = renderer.renderOffscreen();
    EXPECT_EQ(at(p, 640, 360), (std::array<int, 3>{255, 0, 0})) << "the inside is filled";
    // The lower-left corner's circle is centred on (480, 300) with radius 40; (443, 263) lies
    // about 52 from it, inside the box but outside the rounding.
    EXPECT_EQ(at(p, 443, 263), (std::array<int, 3>{0, 0, 0})) << "the corner is cut round";
    EXPECT_EQ(at(p, 640, 459), (std::array<int, 3>{0, 0, 255})) << "the top edge is outlined";
    EXPECT_EQ(at(p, 640, 470), (std::array<int, 3>{0, 0, 0})) << "nothing beyond the box";

    panel.gradient = true;
    panel.colorTop = {0, 1, 0, 1};
    p = renderer.renderOffscreen();
    // Both samples are 20 pixels in from an edge, clear of the 6-pixel outline, so they read the
    // fill alone.
    EXPECT_GT(at(p, 640, 440)[1], at(p, 640, 280)[1]) << "greener towards the top";
    EXPECT_GT(at(p, 640, 280)[0], at(p, 640, 440)[0]) << "redder towards the bottom";
}

TEST_F(MenuGraphics, ASkeletonOnACanvasIsDrawnInCanvasPixelsOnly) {
    auto data = SkeletonData::parse(R"({"bones": [{"name": "root"}],
        "slots": [{"name": "box", "bone": "root", "attachment": "box"}],
        "skins": {"default": {"box": {"box": {"type": "rect", "y": 0.5, "width": 1, "height": 1,
                                              "fill": "#00ff00"}}}},
        "animations": {"idle": {"duration": 1}}})",
                                    "inline.json");
    SceneObject& o = ui::fixed(*canvas, "Hero", {0, 0}, {640, 300}, {10, 10});
    auto& anim = o.addComponent<SkeletonAnimation>();
    anim.setSkeletonData(data);
    o.addComponent<SkeletonGraphic>().pixelsPerUnit =
        100;  // a 100-pixel square standing on (640, 300)

    DrawList list;
    renderer.collect(list);
    // Without this an empty list would pass the loop below with nothing checked.
    ASSERT_FALSE(list.items().empty());
    for (const DrawItem& item : list.items())
        EXPECT_TRUE(item.screenSpace) << "nothing is drawn in the world";

    Picture p = renderer.renderOffscreen();
    EXPECT_EQ(at(p, 640, 350), (std::array<int, 3>{0, 255, 0}));
    // Near the top left of the square, which spans x 590…690 and y 300…400, as the rect is raised
    // by half its height above the root.
    EXPECT_EQ(at(p, 600, 390), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(at(p, 640, 290), (std::array<int, 3>{0, 0, 0})) << "the root is the square's foot";
    EXPECT_EQ(at(p, 700, 350), (std::array<int, 3>{0, 0, 0}));

    // Scaled with its popup, it shrinks about the popup's pivot.
    o.transform().setLocalScale({0.5f, 0.5f, 1});
    p = renderer.renderOffscreen();
    // At half scale the square spans x 615…665 and y 300…350, so this point stays lit and the one
    // at y 390 goes dark.
    EXPECT_EQ(at(p, 640, 320), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(at(p, 640, 390), (std::array<int, 3>{0, 0, 0}));
}

TEST(HiddenPopup, APopupShrunkToNothingTakesNoTouches) {
    Log::setConsoleLevel(LogLevel::Error);
    Engine engine;
    UiSystem ui;
    engine.addSystem(ui);
    SceneObject* canvas = nullptr;
    engine.scenes().registerScene("Menu", -1, [&](Scene& s) { canvas = &ui::canvas(s); });
    engine.scenes().loadNow("Menu");
    int clicks = 0;
    SceneObject& b = ui::fixed(*canvas, "Button", {0, 0}, {200, 200}, {200, 100});
    b.addComponent<UiShape>();
    b.addComponent<Button>().addOnClick([&clicks] { ++clicks; });
    // A full-screen cover over the button, in a popup scaled to 0.
    SceneObject& popup = ui::fixed(*canvas, "Popup", {0, 0}, {640, 360}, {1280, 720});
    popup.transform().setLocalScale({0, 0, 1});
    // The popup itself has no graphic, so the cover alone can take the press; centred on (640,
    // 360) it reaches from −160 to 1440 across and −140 to 860 up, over the whole canvas.
    ui::fixed(popup, "Cover", {0.5f, 0.5f}, {0, 0}, {1600, 1000}).addComponent<UiShape>();

    // Phase 0 begins the press and 3 ends it, both at the button's centre, which makes one click.
    ui.pointer(1, {200, 200}, 0);
    ui.pointer(1, {200, 200}, 3);
    EXPECT_EQ(clicks, 1) << "the hidden cover lets the press through";
    popup.transform().setLocalScale({1, 1, 1});
    ui.pointer(1, {200, 200}, 0);
    ui.pointer(1, {200, 200}, 3);
    EXPECT_EQ(clicks, 1) << "the shown cover takes it";
}

}  // namespace
