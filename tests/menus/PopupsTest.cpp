// The screens' shared pieces: message popups and their back key, nested popups, the toggle
// controller, the progress bar, the frame-rate label and the enemy selector.

#include <gtest/gtest.h>

#include "menus/DropDown.h"
#include "menus/ProgressBar.h"
#include "menus/ShowFPS.h"
#include "menus/SimplePopup.h"
#include "menus/UIController.h"
#include "menus/WarningText.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

using namespace gunline;

namespace {

// Gives each test an empty canvas in a scene of its own and builds the popups by hand, already
// wired. Time passes only through frames(), so slides, blinks and key presses are stepped exactly.
class Popups : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setConsoleLevel(LogLevel::Error);
        engine.addSystem(tweens);
        // The builder runs when the scene is loaded below, and only then is canvas set.
        engine.scenes().registerScene("PopupFixture", -1,
                                      [this](Scene& s) { canvas = &ui::canvas(s); });
        engine.scenes().loadNow("PopupFixture");
    }
    // Input is shared by the whole process, so a key state left behind would reach the next test.
    void TearDown() override { Input::get().reset(); }

    /// A popup with a cover, a panel with a message and an OK button.
    SimplePopup& popup(const std::string& name, bool closesOnEsc) {
        // Built in the closed state: cover and panel switched off and the panel's alpha at 0. The
        // SimplePopup sits on the root, which stays active, so it can run while its panel is
        // hidden. The tests let a frame pass before using the popup.
        SceneObject& root = ui::element(*canvas, name, {0, 0}, {1, 1});
        SceneObject& cover = ui::element(root, "Cover", {0, 0}, {1, 1});
        auto& coverImage = cover.addComponent<Image>();
        coverImage.color = {0, 0, 0, 0};
        cover.setActive(false);
        SceneObject& panel = ui::fixed(root, "Panel", {0.5f, 0.5f}, {0, 0}, {600, 300});
        auto& group = panel.addComponent<CanvasGroup>();
        group.alpha = 0;
        SceneObject& message = ui::element(panel, "Message", {0, 0}, {1, 1});
        auto& text = message.addComponent<Text>();
        text.text = "Saved text";
        SceneObject& ok = ui::fixed(panel, "OK", {0.5f, 0}, {0, 50}, {200, 60});
        ok.addComponent<Image>();
        auto& okButton = ok.addComponent<Button>();
        panel.setActive(false);
        auto& p = root.addComponent<SimplePopup>();
        p.cover = &coverImage;
        p.content = &group;
        p.txtContent = &text;
        p.btnOK = &okButton;
        p.IsClosedOnEsc = closesOnEsc;
        return p;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    // A key change is taken over by beginFrame, so the press is set before it and one engine frame
    // then sees it. The release gets a beginFrame of its own, so that a second call counts as a
    // new press.
    void pressEscape() {
        Input& in = Input::get();
        in.setKey("Escape", true);
        in.beginFrame();
        frames(1);
        in.setKey("Escape", false);
        in.beginFrame();
    }

    Engine engine;
    TweenSystem tweens;
    SceneObject* canvas = nullptr;
};

TEST_F(Popups, ShowUpSlidesInAndAnEmptyMessageKeepsTheText) {
    UIController& controller = canvas->addComponent<UIController>();
    SimplePopup& p = popup("Notice", true);
    frames(1);
    // Until it is shown, the panel's starting height for the slide is 400 above its resting place.
    EXPECT_FLOAT_EQ(p.yPos, p.contentStartY + 400);
    // The third argument decides on the OK button: true shows it here, and false hides it in the
    // second call.
    p.ShowUp("", false, true, false);
    EXPECT_EQ(p.txtContent->text, "Saved text");
    EXPECT_TRUE(p.btnOK->object().activeSelf());
    EXPECT_FALSE(p.IsActive) << "shown once the panel is in place";
    // Twenty frames are a third of a second, enough for the slide in or out to finish.
    frames(20);
    EXPECT_TRUE(p.IsActive);
    EXPECT_NEAR(p.content->transform().localPosition().y, p.contentStartY, 1e-3);
    EXPECT_NEAR(p.cover->color.a, 0.75f, 1e-3);
    EXPECT_FALSE(controller.IsToggleEnabled);
    // Called while the popup is already open: text and button change in place, with no Hide
    // between.
    p.ShowUp("New text", false, false, false);
    EXPECT_EQ(p.txtContent->text, "New text");
    EXPECT_FALSE(p.btnOK->object().activeSelf());
    frames(20);
    EXPECT_TRUE(p.btnOK->object().activeSelf() == false);
    // Closing undoes all that showing did: the panel is switched off, stops catching touches, and
    // the controller's toggles work again.
    pressEscape();
    frames(20);
    EXPECT_FALSE(p.IsActive);
    EXPECT_FALSE(p.content->object().activeSelf());
    EXPECT_FALSE(p.content->blocksRaycasts);
    EXPECT_TRUE(controller.IsToggleEnabled);
}

TEST_F(Popups, NestedPopupsOnTheBackKeyCloseOneAtATime) {
    SimplePopup& parent = popup("Parent", true);
    SimplePopup& child = popup("Child", true);
    // The link has to be there before the child is shown, because the child takes over the
    // parent's back key once it is in place.
    child.ParentPopup = &parent;
    frames(1);
    parent.ShowUp("", false, false, false);
    frames(20);
    child.ShowUp("", false, false, false);
    frames(20);
    EXPECT_FALSE(parent.IsClosedOnEsc) << "only the top popup answers the back key";
    // One press may close only the child. The parent gets its flag back after the child has gone,
    // so the same press can't reach both.
    pressEscape();
    frames(20);
    EXPECT_FALSE(child.IsActive);
    EXPECT_TRUE(parent.IsActive);
    EXPECT_TRUE(parent.IsClosedOnEsc) << "given back once the child has gone";
    pressEscape();
    frames(20);
    EXPECT_FALSE(parent.IsActive);
}

TEST_F(Popups, APopupThatNeverTookItsParentsBackKeyLeavesItAlone) {
    // No screen controller in the scene either: the popups skip it.
    SimplePopup& parent = popup("Parent", false);
    SimplePopup& child = popup("Child", true);
    child.ParentPopup = &parent;
    frames(1);
    child.ShowUp("", false, false, false);
    // No frame passes between ShowUp and Hide, so the child never gets as far as taking the
    // parent's flag.
    child.Hide();  // before it was in place, so it saved nothing
    // Changed by hand after the Hide. A child that gave back a value it never saved would
    // overwrite this within the next 30 frames.
    parent.IsClosedOnEsc = true;
    frames(30);
    EXPECT_TRUE(parent.IsClosedOnEsc);
    EXPECT_FALSE(child.IsActive);
}

TEST_F(Popups, TheProgressBarReadsHowMuchOfTheWayIsLeft) {
    SceneObject& start = canvas->addChild("Start");
    SceneObject& end = canvas->addChild("End");
    SceneObject& hero = canvas->addChild("Hero");
    start.transform().setPosition({-10, 0, 0});
    end.transform().setPosition({30, 0, 0});
    SceneObject& bar = ui::fixed(*canvas, "Bar", {0, 0}, {200, 200}, {300, 20});
    auto& slider = bar.addComponent<Slider>();
    auto& progress = bar.addComponent<ProgressBar>();
    progress.player = &hero;
    progress.StartPoint = &start;
    progress.EndPoint = &end;
    for (auto [x, expected] :
         {std::pair{10.0f, 0.5f}, {-10.0f, 1.0f}, {30.0f, 0.0f}, {40.0f, 0.0f}}) {
        // The way is 40 units long, from -10 to 30. At x 10 there are 20 left, so the bar reads 20
        // / 40 = 0.5; at x 40, past the end, it stays at 0 and doesn't go negative.
        hero.transform().setPosition({x, 0, 0});
        frames(1);
        EXPECT_NEAR(slider.value(), expected, 1e-5) << "hero at x " << x;
    }
}

TEST_F(Popups, TheFrameRateLabelSettlesOnTheRealRateEvenWhenTheGameIsFrozen) {
    SceneObject& o = canvas->addChild("Fps");
    auto& label = o.addComponent<TextMesh>();
    o.addComponent<ShowFPS>();
    // With the time scale at 0 scaled time stands still, so the label has to measure real frame
    // time. The 200 frames give its reading time to settle.
    engine.clock().setTimeScale(0);
    for (int i = 0; i < 200; ++i) engine.frame(1.0 / 30.0);
    EXPECT_EQ(label.text, "fps = 30");
}

TEST_F(Popups, TheWarningBlinksOnceASecondEachWay) {
    SceneObject& o = canvas->addChild("Warning");
    auto& sprite = o.addComponent<SpriteRenderer>();
    o.addComponent<WarningText>();
    // One frame over a second, and the second check comes one frame over two seconds. The
    // tolerance takes up that extra frame.
    frames(61);
    EXPECT_NEAR(sprite.color.a, WarningText::kLowAlpha, 0.02f);
    frames(60);
    EXPECT_NEAR(sprite.color.a, 1, 0.02f);
}

TEST_F(Popups, TheEnemySelectorShowsTheChosenEnemyAlone) {
    SceneObject& d = ui::fixed(*canvas, "Select", {0, 0}, {200, 600}, {300, 40});
    // Two types whose names differ only in one capital: Dropdown is the UI control, DropDown the
    // selector that listens to it.
    auto& dropdown = d.addComponent<Dropdown>();
    auto& selector = d.addComponent<DropDown>();
    selector.dropdown = &dropdown;
    std::vector<SceneObject*> enemies;
    for (const char* name : {"Ground01", "Ground02", "Sniper01"}) {
        enemies.push_back(&canvas->addChild(name));
        selector.enemy.emplace_back(enemies.back());
    }
    // The first frame fills the options from the enemies' names behind a prompt, so option n
    // stands for enemy n - 1.
    frames(1);
    EXPECT_EQ(dropdown.options, (std::vector<std::string>{"Please select enemy", "Ground01",
                                                          "Ground02", "Sniper01"}));
    EXPECT_EQ(DropDown::Instance, &selector);
    auto shown = [&] {
        std::vector<bool> v;
        for (SceneObject* e : enemies) v.push_back(e->activeSelf());
        return v;
    };
    // Option 2 is the second enemy, Ground02. Option 0 is the prompt and hides them all.
    dropdown.setValue(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    dropdown.setValue(0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    dropdown.setValue(3);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // Called directly, past the control. Index 7 would be the seventh of three enemies, so all are
    // hidden and none is looked up.
    selector.Dropdown_IndexChanged(7);  // an option with no enemy behind it
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

}  // namespace
