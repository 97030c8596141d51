// Screen UI: layout of rectangles, pointer presses on the controls, fills and scripted clicks.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Textures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiSystem.h"

using namespace gunline;

namespace {

// Drives the screen UI through UiSystem as a finger would: a press enters by a pointer id, a
// canvas point and one of the phases named here, is hit-tested against the graphics, and reaches
// the control that owns the one on top. The fixture's scene callback sets `canvas`, so elements
// can be added once SetUp has loaded the scene. Tests read the outcome from handlers, rendered
// pixels or the elements' rectangles. Input and Textures are reached through one shared instance,
// so the tests that fill them clear them before they end.
enum { Began = 0, Moved = 1, Ended = 3, Canceled = 4 };

class Ui : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setConsoleLevel(LogLevel::Error);
        engine.addSystem(ui);
        engine.addSystem(renderer);
        engine.scenes().registerScene("UiFixture", -1,
                                      [this](Scene& s) { canvas = &ui::canvas(s); });
        engine.scenes().loadNow("UiFixture");
    }
    /// A button of 200×100 centred at canvas point `at`, counting its clicks.
    Button& button(const std::string& name, Vec2 at, int& clicks) {
        SceneObject& o = ui::fixed(*canvas, name, {0, 0}, at, {200, 100});
        o.addComponent<Image>();
        auto& b = o.addComponent<Button>();
        // The handler keeps a reference to the caller's counter, which must outlive the button's
        // last click.
        b.addOnClick([&clicks] { ++clicks; });
        return b;
    }
    // Presses with finger 1 at `p` and lifts it at `release`, with no Moved between: a drag is
    // told by the end point alone.
    void tap(Vec2 p, Vec2 release) {
        ui.pointer(1, p, Began);
        ui.pointer(1, release, Ended);
    }

    Engine engine;
    UiSystem ui;
    Renderer renderer;
    SceneObject* canvas = nullptr;
};

TEST_F(Ui, RectanglesFollowAnchorsOffsetsAndPivot) {
    struct Case {
        Vec2 aMin, aMax, oMin, oMax, pivot;
        // Edges are anchor times canvas size plus offset. In the second row x runs from 0 + 10 to
        // 1280 − 30 and y from 0 + 20 to 720 − 40, giving 1240×660 at (10, 20). In the third both
        // anchors sit on the upper-right corner, so the box starts at (1280 − 100, 720 − 50).
        Rect expected;  // canvas pixels
    } cases[] = {
        {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0, 1280, 720}},
        {{0, 0}, {1, 1}, {10, 20}, {-30, -40}, {0.5f, 0.5f}, {10, 20, 1240, 660}},
        {{1, 1}, {1, 1}, {-100, -50}, {0, 0}, {1, 1}, {1180, 670, 100, 50}},
        {{0.5f, 0}, {0.5f, 0}, {-50, 0}, {50, 80}, {0.5f, 0}, {590, 0, 100, 80}},
        {{0, 0.5f}, {0.5f, 0.5f}, {0, -10}, {0, 10}, {0, 0.5f}, {0, 350, 640, 20}},
    };
    for (const Case& c : cases) {
        SceneObject& o = ui::element(*canvas, "E", c.aMin, c.aMax, c.oMin, c.oMax, c.pivot);
        canvas->getComponent<Canvas>()->layout();
        Vec2 corners[4];
        o.getComponent<RectTransform>()->worldCorners(corners);
        EXPECT_NEAR(corners[0].x, c.expected.x, 1e-3);
        EXPECT_NEAR(corners[0].y, c.expected.y, 1e-3);
        EXPECT_NEAR(corners[2].x, c.expected.xMax(), 1e-3);
        EXPECT_NEAR(corners[2].y, c.expected.yMax(), 1e-3);
        engine.destroyImmediate(o);
    }
}

TEST_F(Ui, MovingTheTransformMovesTheElementAndScaleTurnsAboutThePivot) {
    SceneObject& o = ui::fixed(*canvas, "Popup", {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* rt = o.getComponent<RectTransform>();
    Canvas& c = *canvas->getComponent<Canvas>();
    c.layout();
    // The element is centred on (640, 360), so 100 to the right puts its centre at x 740; the
    // layout must take this into the anchored position and not put the element back.
    o.transform().setLocalPosition({100, 0, 0});  // as a tween would
    c.layout();
    EXPECT_TRUE(rt->contains({800, 360}));  // now spans 640…840
    EXPECT_FALSE(rt->contains({560, 360}));
    EXPECT_NEAR(rt->anchoredPosition().x, 100, 1e-3);
    c.layout();  // a second layout keeps it there
    EXPECT_NEAR(o.transform().position().x, 740, 1e-3);
    o.transform().setLocalScale({0, 0, 1});  // popup hidden by scale
    // At full size y would run 310…410 and hold this point; only the zero scale keeps it out.
    EXPECT_FALSE(rt->contains({740, 360 + 40}));
}

TEST_F(Ui, AButtonClicksWhenAPressEndsOnIt) {
    int clicks = 0;
    Button& b = button("Btn", {300, 300}, clicks);
    // The button spans 200…400 by 250…350, so the release 50 right and 20 up still lands on it.
    tap({300, 300}, {350, 320});
    EXPECT_EQ(clicks, 1);
    tap({300, 300}, {600, 600});  // dragged off: no click
    EXPECT_EQ(clicks, 1);
    tap({900, 600}, {300, 300});  // began elsewhere
    EXPECT_EQ(clicks, 1);
    b.setInteractable(false);
    tap({300, 300}, {300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.click());
}

TEST_F(Ui, PressedLookAndHeldHandlersLastWhileThePointerIsDown) {
    int clicks = 0, downs = 0, ups = 0;
    Button& b = button("Jump", {300, 300}, clicks);
    b.addOnPointerDown([&] { ++downs; });
    b.addOnPointerUp([&] { ++ups; });
    Graphic* g = b.targetGraphic();
    ui.pointer(7, {300, 300}, Began);
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(g->tint, b.pressedColor);
    ui.pointer(7, {310, 300}, Moved);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    ui.pointer(7, {310, 300}, Canceled);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(g->tint, b.normalColor);
    // Switched off while held: released without a click.
    ui.pointer(8, {300, 300}, Began);
    b.object().setActive(false);
    // Switching the object off ends the hold by itself; finger 8 has sent no end yet.
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(ups, 2);
}

TEST_F(Ui, TheTopmostTouchTargetTakesThePress) {
    int below = 0, above = 0;
    button("Below", {300, 300}, below);
    button("Above", {350, 300}, above);
    // Below spans x 200…400 and Above 250…450, so the point is in both; the element added later
    // wins.
    tap({320, 300}, {320, 300});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // A plain image on top that is a touch target blocks the button under it.
    SceneObject& cover = ui::element(*canvas, "Cover", {0, 0}, {1, 1});
    auto& img = cover.addComponent<Image>();
    tap({320, 300}, {320, 300});
    EXPECT_EQ(above, 1);
    // Takes the image out of hit-testing while it is still active, so the press reaches Above
    // again.
    img.raycastTarget = false;
    tap({320, 300}, {320, 300});
    EXPECT_EQ(above, 2);
}

TEST_F(Ui, ScriptedClicksFindButtonsAndDropdownOptionsByPath) {
    int clicks = 0;
    button("PauseButton", {300, 300}, clicks);
    EXPECT_TRUE(ui.clickPath("Canvas/PauseButton"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui.clickPath("Canvas/Nothing"));
    SceneObject& d = ui::fixed(*canvas, "Difficulty", {0, 0}, {600, 600}, {300, 40});
    d.addComponent<Image>();
    auto& dd = d.addComponent<Dropdown>();
    dd.options = {"Easy", "Normal", "Hard"};
    int seen = -1;
    dd.addOnValueChanged([&](int v) { seen = v; });
    // The number after # is the option's index from 0, so this picks Hard; the list does not stay
    // open.
    EXPECT_TRUE(ui.clickPath("Canvas/Difficulty#2"));
    EXPECT_EQ(dd.value(), 2);
    EXPECT_EQ(seen, 2);
    EXPECT_FALSE(dd.isOpen());
}

TEST_F(Ui, ALongDropdownListWrapsIntoColumnsCentredUnderItsCaption) {
    SceneObject& d = ui::fixed(*canvas, "Enemies", {0, 0}, {640, 600}, {300, 40});
    d.addComponent<Image>();
    auto& dd = d.addComponent<Dropdown>();
    dd.options = {"a", "b", "c", "d", "e"};
    dd.rowsPerColumn = 2;  // three columns: a b | c d | e
    dd.show();
    // Each column is as wide as the caption, 300: with the caption centred on x 640 the columns
    // centre on 340, 640 and 940.
    const float width = dd.rectTransform()->rect().w;
    const float middle = dd.optionCentre(2).x;
    EXPECT_NEAR(
        middle,
        d.transform().localToWorld().apply({0, 0}).x + dd.rectTransform()->rect().x + width / 2,
        1e-3)
        << "the middle column under the caption";
    EXPECT_NEAR(dd.optionCentre(0).x, middle - width, 1e-3);
    EXPECT_NEAR(dd.optionCentre(4).x, middle + width, 1e-3);
    EXPECT_NEAR(dd.optionCentre(3).y, dd.optionCentre(1).y, 1e-3) << "second row of its column";
    EXPECT_TRUE(ui.clickPath("Canvas/Enemies#4"));
    EXPECT_EQ(dd.value(), 4);
}

TEST_F(Ui, ScriptedClicksAreHitTestedLikeAMouse) {
    int clicks = 0, other = 0;
    Button& b = button("Play", {300, 300}, clicks);
    // A button whose only picture takes no touches cannot be clicked by a mouse, nor by a script.
    b.object().getComponent<Image>()->raycastTarget = false;
    // The click is tried at the button's centre through the hit test, so finding the button by
    // name is not enough.
    EXPECT_FALSE(ui.clickPath("Canvas/Play"));
    EXPECT_EQ(clicks, 0);
    b.object().getComponent<Image>()->raycastTarget = true;
    EXPECT_TRUE(ui.clickPath("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    // Whatever covers the button's centre takes the click, as it would take a mouse's.
    button("Cover", {300, 300}, other);
    // False means that the named button was not clicked, though the cover on the same spot was.
    EXPECT_FALSE(ui.clickPath("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 1);
    // A hidden button is not on the screen.
    b.object().setActive(false);
    EXPECT_FALSE(ui.clickPath("Canvas/Play"));
}

TEST_F(Ui, DropdownOpensAndAnOptionPressChoosesIt) {
    SceneObject& d = ui::fixed(*canvas, "Dd", {0, 0}, {600, 600}, {300, 40});
    d.addComponent<Image>();
    auto& dd = d.addComponent<Dropdown>();
    SceneObject& cap = ui::element(d, "Label", {0, 0}, {1, 1});
    dd.captionText = &cap.addComponent<Text>();
    dd.options = {"Easy", "Normal", "Hard"};
    dd.setValueWithoutNotify(0);
    EXPECT_EQ(dd.captionText->text, "Easy");
    std::vector<int> changes;
    dd.addOnValueChanged([&](int v) { changes.push_back(v); });
    tap({600, 600}, {600, 600});
    ASSERT_TRUE(dd.isOpen());
    // Rows of the caption's height hang below it: centres at y 560, 520 and 480. The choice is
    // made when the press begins, with no Ended needed.
    ui.pointer(1, {600, 600 - 40 * 3}, Began);  // third row
    EXPECT_FALSE(dd.isOpen());
    EXPECT_EQ(dd.value(), 2);
    EXPECT_EQ(dd.captionText->text, "Hard");
    dd.setValue(2);  // no change, no call
    dd.setValue(9);  // clamped to the last option: no change either
    dd.setValueWithoutNotify(1);
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(Ui, SliderFollowsTheDragAndClamps) {
    SceneObject& o = ui::fixed(*canvas, "Slider", {0, 0}, {500, 100}, {400, 20});  // x 300…700
    o.addComponent<Image>();
    auto& s = o.addComponent<Slider>();
    SceneObject& fill = ui::element(o, "Fill", {0, 0}, {1, 1});
    s.fillRect = fill.getComponent<RectTransform>();
    s.minValue = 0;
    s.maxValue = 10;
    std::vector<float> seen;
    s.addOnValueChanged([&](float v) { seen.push_back(v); });
    ui.pointer(1, {400, 100}, Began);
    // (400 − 300) / 400 is a quarter of the track, and a quarter of 0…10 is 2.5.
    EXPECT_NEAR(s.value(), 2.5f, 1e-4);
    // Past the right end at 700: the slider keeps the finger it was pressed with and stops at the
    // maximum.
    ui.pointer(1, {900, 100}, Moved);
    EXPECT_NEAR(s.value(), 10, 1e-4);
    ui.pointer(1, {900, 100}, Ended);
    EXPECT_NEAR(fill.getComponent<RectTransform>()->anchorMax.x, 1, 1e-4);
    s.wholeNumbers = true;
    s.setValue(3.4f);
    EXPECT_EQ(s.value(), 3);
    s.setValue(-5);
    EXPECT_EQ(s.value(), 0);
    // The four calls are 2.5, 10, 3 and 0; lifting the finger and turning on whole numbers add
    // none.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Ui, JoystickGivesTheHorizontalAxisUntilReleased) {
    SceneObject& o = ui::fixed(*canvas, "Joystick", {0, 0}, {200, 200}, {200, 200});
    o.addComponent<Image>();
    auto& js = o.addComponent<Joystick>();
    SceneObject& handle = ui::fixed(o, "Handle", {0.5f, 0.5f}, {0, 0}, {80, 80});
    js.handle = handle.getComponent<RectTransform>();
    ui.pointer(3, {250, 200}, Began);
    // The stick's radius is half its 200 width, so 50 right of the centre is 50 / 100.
    EXPECT_NEAR(js.horizontal(), 0.5f, 1e-4);
    EXPECT_NEAR(handle.getComponent<RectTransform>()->anchoredPosition().x, 50, 1e-3);
    ui.pointer(3, {500, 200}, Moved);  // beyond the rim: clamped
    EXPECT_NEAR(js.horizontal(), 1, 1e-4);
    ui.pointer(3, {100, 300}, Moved);
    // The offset (−100, 100) is about 141 long and is cut back to the rim in its own direction,
    // which leaves −100 / 141 = −0.707 across.
    EXPECT_NEAR(js.horizontal(), -std::sqrt(0.5f), 1e-3);
    js.release();
    EXPECT_FALSE(js.held());
    EXPECT_NEAR(handle.getComponent<RectTransform>()->anchoredPosition().x, 0, 1e-3);
    ui.pointer(3, {300, 200}, Moved);  // the same finger moves on: the stick stays let go
    EXPECT_FALSE(js.held());
    ui.pointer(3, {300, 200}, Ended);
}

TEST_F(Ui, FilledImagesShowTheirPart) {
    SceneObject& cam = engine.createObject("Cam");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>().backgroundColor = Color::black();
    SceneObject& o =
        ui::fixed(*canvas, "Gauge", {0, 0}, {640, 360}, {400, 400});  // 440…840, 160…560
    auto& img = o.addComponent<Image>();
    img.color = Color::red();
    img.type = Image::Type::Filled;
    auto lit = [&](const Picture& p, float x, float y) {
        // Picture rows run down from the top, hence 719 − y; the image is pure red on black, so
        // half of 255 parts the two.
        return p.rgba(int(x), 719 - int(y))[0] > 128;
    };
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        // One point in the part that must show and one in the part that must not. With 0.25 from
        // the right, x 740…840 shows: 820 is lit, 700 dark. With 3/4 clockwise from the bottom the
        // turn covers the lower left, upper left and upper right, and leaves just the lower right,
        // where (740, 260) lies.
        Vec2 on, off;
    } cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, 0.5f, true, {500, 360}, {780, 360}},
        {Image::FillMethod::Horizontal, Image::Right, 0.25f, true, {820, 360}, {700, 360}},
        {Image::FillMethod::Vertical, Image::Bottom, 0.3f, true, {640, 200}, {640, 300}},
        {Image::FillMethod::Radial360, 2, 0.25f, true, {740, 460}, {540, 460}},  // top, clockwise:
                                                                                 // upper right
        {Image::FillMethod::Radial360,
         2,
         0.25f,
         false,
         {540, 460},
         {740, 460}},  // counter-clockwise:
                       // upper left
        {Image::FillMethod::Radial360, 0, 0.75f, true, {540, 460}, {740, 260}},  // from the bottom,
                                                                                 // 3/4 turn
    };
    for (const Case& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        img.fillClockwise = c.clockwise;
        Picture p = renderer.renderOffscreen();
        EXPECT_TRUE(lit(p, c.on.x, c.on.y))
            << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
        EXPECT_FALSE(lit(p, c.off.x, c.off.y))
            << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
    }
}

TEST_F(Ui, NativeSizeTakesTheSpritePixels) {
    std::vector<uint32_t> px(64 * 32, 0xffffffffu);
    Sprite s = Textures::get().addSprite("icon", 64, 32, px.data());
    SceneObject& o = ui::element(*canvas, "Icon", {0, 0}, {1, 1}, {10, 10}, {-10, -10});
    auto& img = o.addComponent<Image>();
    img.setSprite(s);
    // The anchors stretch the element to 1260×700 at first; the native size must win over that.
    img.setNativeSize();
    Vec2 size = o.getComponent<RectTransform>()->size();
    EXPECT_EQ(size.x, 64);
    EXPECT_EQ(size.y, 32);
    Textures::get().clear();
}

TEST_F(Ui, APopupScaledToNothingCatchesNoTouches) {
    int clicks = 0;
    button("Play", {300, 300}, clicks);
    SceneObject& popup = ui::element(*canvas, "Popup", {0, 0}, {1, 1});
    popup.addComponent<Image>();  // its cover, over the whole screen
    // The cover stays active and stays a touch target; only its size on the screen is nothing.
    popup.transform().setLocalScale({0, 0, 1});
    canvas->getComponent<Canvas>()->layout();
    tap({300, 300}, {300, 300});
    EXPECT_EQ(clicks, 1);
    popup.transform().setLocalScale({1, 1, 1});
    tap({300, 300}, {300, 300});
    EXPECT_EQ(clicks, 1) << "shown, it covers the button";
}

TEST(UiCanvas, ElementsAreLaidOutWhenTheCanvasStartsSoTweensBegunInStartBeginWhereTheyAre) {
    Log::setConsoleLevel(LogLevel::Error);
    Engine engine;
    SceneObject* tag = nullptr;
    engine.scenes().registerScene("LaidOut", -1, [&](Scene& s) {
        SceneObject& c = ui::canvas(s);
        tag = &ui::fixed(c, "Tag", {0, 0}, {174, 50}, {300, 60});
    });
    // No layout call and no frame follow: loading the scene alone has to place the tag.
    engine.scenes().loadNow("LaidOut");
    ASSERT_TRUE(tag);
    EXPECT_NEAR(tag->transform().position().x, 174, 1e-3) << "no frame has been drawn yet";
    EXPECT_NEAR(tag->transform().position().y, 50, 1e-3);
}

}  // namespace

namespace {

// A button's control comes from scene data: a name that is no control is reported where the
// button is made, and the button then holds nothing (a debug build would stop at a press).
TEST_F(Ui, AButtonNamingNoControlIsReportedAtLoadAndHoldsNone) {
    int clicks = 0;
    Button& known = button("Jump", {300, 300}, clicks);
    SceneObject& o = ui::fixed(*canvas, "Typo", {0, 0}, {800, 300}, {200, 100});
    // Switched off before the button is added, so that it wakes only after `control` has been set
    // and the check sees the name.
    o.setActive(false);
    o.addComponent<Image>();
    auto& typo = o.addComponent<Button>();
    typo.control = "jmup";
    // This button woke when it was made, so it is switched off and on around the change to be
    // checked as well.
    known.object().setActive(false);
    known.control = "jump";
    o.setActive(true);
    known.object().setActive(true);
    EXPECT_EQ(typo.control, "") << "refused when it woke";
    EXPECT_EQ(known.control, "jump");
    ui.pointer(1, {800, 300}, Began);
    // Two fingers hold both buttons at once, so the press on the button left with no control runs
    // alongside the one that must register "jump".
    ui.pointer(2, {300, 300}, Began);
    Input::get().beginFrame();
    EXPECT_TRUE(Input::get().control("jump"));
    ui.pointer(1, {800, 300}, Ended);
    ui.pointer(2, {300, 300}, Ended);
    Input::get().reset();
}

}  // namespace
