// Keys and pad in the menus: the focus moves to the nearest control in a direction, presses
// the focused one, and belongs to the top open scope; dropdowns work by keys; canvas groups
// let touches through.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/UiSystem.h"

using namespace gunline;

namespace {

using Move = UiNavigation::Move;

/// Counts the messages it gets.
class Listener : public Behaviour {
    GUNLINE_COMPONENT(Listener)
  public:
    int backs = 0;
    void OnMessage(const Message& m) override { backs += m.is("Back"); }
};
GUNLINE_REGISTER_COMPONENT(Listener);

// Three canvases stand over each other: the screen's at the bottom, `bar` at order 10 and `top` at
// 20. Only the screen gets a focus scope here; a test that wants one elsewhere adds it itself.
// Keys are sent by calling `nav` directly, and `clicked` keeps the names of pressed buttons in
// order, so a test can tell which control took a press.
class Navigation : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setConsoleLevel(LogLevel::Error);
        engine.addSystem(ui);
        engine.addSystem(nav);
        engine.scenes().registerScene("NavFixture", -1, [this](Scene& s) {
            canvas = &ui::canvas(s);
            bar = &ui::canvas(s, "Bar", 10);
            top = &ui::canvas(s, "Top", 20);
        });
        engine.scenes().loadNow("NavFixture");
        screen = &canvas->addComponent<FocusScope>();
    }
    Button& button(SceneObject& parent, const std::string& name, Vec2 at) {
        SceneObject& o = ui::fixed(parent, name, {0, 0}, at, {120, 60});
        o.addComponent<Image>();
        auto& b = o.addComponent<Button>();
        // The name is copied into the handler, as the caller's string may be gone by the time of
        // the click.
        b.addOnClick([this, name] { clicked.push_back(name); });
        return b;
    }
    // Gives "-" when nothing is focused, so an expectation fails with a readable name instead of
    // following a null pointer.
    std::string focused() {
        Selectable* f = nav.focused();
        return f ? f->object().name() : "-";
    }
    // Places controls added after the scene was loaded, since the tests run no engine frame to do
    // it. It covers the three fixture canvases only; a nested canvas must be laid out by its own
    // call.
    void layout() {
        for (SceneObject* c : {canvas, bar, top}) c->getComponent<Canvas>()->layout();
    }

    Engine engine;
    UiSystem ui;
    UiNavigation nav;
    SceneObject* canvas = nullptr;
    SceneObject* bar = nullptr;  ///< a canvas over the screen's
    SceneObject* top = nullptr;  ///< and one over that
    FocusScope* screen = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(Navigation, ArrowsMoveToTheNearestControlThatWayAndEnterPressesIt) {
    // A grid: A B C on top, D E F below; F is switched off. Down from C has nothing straight
    // below, so it takes the nearest control on that side.
    button(*canvas, "A", {200, 500});
    button(*canvas, "B", {400, 500});
    button(*canvas, "C", {600, 500});
    button(*canvas, "D", {200, 300});
    button(*canvas, "E", {400, 300});
    button(*canvas, "F", {600, 300}).setInteractable(false);
    layout();
    nav.move(Move::Down);
    EXPECT_EQ(focused(), "A") << "the first key shows the focus on the upper-left control";
    struct Step {
        Move move;
        const char* expected;
    } steps[] = {{Move::Right, "B"}, {Move::Right, "C"}, {Move::Right, "C"}, {Move::Down, "E"},
                 {Move::Left, "D"},  {Move::Up, "A"},    {Move::Left, "A"},  {Move::Down, "D"}};
    // From C, Right stays put as nothing lies further right, and Down goes to E, 200 across and
    // 200 below, rather than D, 400 across. Left from A stays put in the same way.
    for (const Step& s : steps) {
        nav.move(s.move);
        EXPECT_EQ(focused(), s.expected);
    }
    nav.submit();
    EXPECT_EQ(clicked, std::vector<std::string>{"D"});
    // A touch hides the focus: the next key shows it again where it was.
    Input& in = Input::get();
    in.touchDown(1, {1000, 100});
    // The touch is put in first, then the input's frame begins, then the navigation's, so that the
    // navigation sees it as this frame's touch.
    in.beginFrame();
    nav.beginFrame();
    EXPECT_FALSE(nav.focusShown());
    in.reset();
    // With the focus hidden, Right only brings D back; it does not go on to E.
    nav.move(Move::Right);
    EXPECT_EQ(focused(), "D");
    EXPECT_TRUE(nav.focusShown());
}

TEST_F(Navigation, TheTopOpenPopupTakesTheKeysAndBackUntilItCloses) {
    button(*canvas, "Play", {640, 200});
    SceneObject& popup = ui::element(*canvas, "Popup", {0, 0}, {1, 1});
    popup.transform().setLocalScale({0, 0, 1});
    auto& scope = popup.addComponent<FocusScope>();
    auto& listener = popup.addComponent<Listener>();
    scope.onBack.emplace_back().message = "Back";
    button(popup, "No", {500, 360});
    Button& yes = button(popup, "Yes", {780, 360});
    scope.firstSelected = &yes.object();
    layout();

    nav.move(Move::Up);
    EXPECT_EQ(nav.topScope(), screen) << "a popup scaled to nothing is closed";
    EXPECT_EQ(focused(), "Play");
    nav.back();
    EXPECT_EQ(listener.backs, 0) << "the screen has no back";

    popup.transform().setLocalScale({1, 1, 1});
    layout();
    // The focus is already showing from the Play step, so this one key both enters the popup at
    // Yes and moves on to No.
    nav.move(Move::Left);
    EXPECT_EQ(nav.topScope(), &scope);
    EXPECT_EQ(focused(), "No")
        << "the focus starts on the popup's first control and moves within it";
    // Play at (640, 200) does lie below No at (500, 360), so only the scope keeps the focus from
    // going there.
    nav.move(Move::Down);
    EXPECT_EQ(focused(), "No") << "the screen's controls are out of reach";
    nav.back();
    EXPECT_EQ(listener.backs, 1);

    popup.transform().setLocalScale({0, 0, 1});
    // No move comes before this: the press alone must find Play focused again.
    nav.submit();
    EXPECT_EQ(clicked, std::vector<std::string>{"Play"})
        << "the screen's focus comes back when the popup goes";
}

TEST_F(Navigation, ANestedCanvasIsOnTopByItsOwnOrderAndItsSliderStepsByKeys) {
    button(*top, "Over", {640, 600});
    top->addComponent<FocusScope>().modal = false;
    // A popup of the lowest canvas with a canvas of its own above every other.
    SceneObject& popup = ui::element(*canvas, "Popup", {0, 0}, {1, 1});
    // Order 30 beats the 20 of `top`, although the popup's parent canvas is the lowest.
    popup.addComponent<Canvas>().sortingOrder = 30;
    auto& scope = popup.addComponent<FocusScope>();
    SceneObject& s = ui::fixed(popup, "Volume", {0, 0}, {640, 360}, {300, 30});
    s.addComponent<Image>();
    auto& slider = s.addComponent<Slider>();
    slider.maxValue = 100;
    slider.wholeNumbers = true;
    slider.setValue(50);
    scope.firstSelected = &s;
    button(popup, "Ok", {640, 200});
    popup.getComponent<Canvas>()->layout();
    layout();

    EXPECT_EQ(nav.topScope(), &scope);
    nav.move(Move::Right);  // shows the focus
    EXPECT_EQ(focused(), "Volume");
    nav.move(Move::Right);
    // One key moves the value by 10 here: 50 to 60, then two steps back to 40.
    EXPECT_EQ(slider.value(), 60);
    nav.move(Move::Left);
    nav.move(Move::Left);
    EXPECT_EQ(slider.value(), 40);
    // Over at (640, 600) is straight above the slider, but its canvas at order 20 lies under the
    // popup's 30.
    nav.move(Move::Up);
    EXPECT_EQ(focused(), "Volume") << "the strip of a lower canvas is under the popup";
    nav.move(Move::Down);
    EXPECT_EQ(focused(), "Ok") << "up and down still leave the slider";
    std::vector<Graphic*> inOuter;
    // The slider's and Ok's images both hang under the popup, so the outer canvas has no graphic
    // left of its own.
    canvas->getComponent<Canvas>()->graphics(inOuter);
    EXPECT_TRUE(inOuter.empty()) << "the outer canvas leaves the nested one's subtree out";
    EXPECT_EQ(Canvas::of(s), popup.getComponent<Canvas>());
}

TEST_F(Navigation, AStripOfButtonsGoesWithTheScreenUnderItButNotWithAPopupOverIt) {
    button(*canvas, "Play", {640, 200});
    bar->addComponent<FocusScope>().modal = false;
    button(*bar, "Shop", {1100, 650});
    layout();
    nav.move(Move::Up);
    // The bar is the higher canvas, but its scope is not modal: it lends its buttons to the screen
    // instead of taking the keys.
    EXPECT_EQ(nav.topScope(), screen);
    EXPECT_EQ(focused(), "Play");
    nav.move(Move::Up);
    EXPECT_EQ(focused(), "Shop");
    SceneObject& popup = ui::element(*top, "Popup", {0, 0}, {1, 1});
    auto& scope = popup.addComponent<FocusScope>();
    button(popup, "Close", {640, 400});
    layout();
    nav.move(Move::Down);
    EXPECT_EQ(nav.topScope(), &scope);
    std::vector<Selectable*> reach = nav.controls(scope);
    // The popup's canvas at 20 is over the bar's 10, so Shop drops out of reach along with Play.
    ASSERT_EQ(reach.size(), 1u);
    EXPECT_EQ(reach[0]->object().name(), "Close");
}

TEST_F(Navigation, ADropdownOpensChoosesAndClosesByKeys) {
    SceneObject& d = ui::fixed(*canvas, "Difficulty", {0, 0}, {640, 500}, {300, 50});
    d.addComponent<Image>();
    auto& dd = d.addComponent<Dropdown>();
    dd.options = {"Easy", "Normal", "Hard"};
    std::vector<int> changes;
    dd.addOnValueChanged([&](int v) { changes.push_back(v); });
    layout();
    // The first key only shows the focus on the dropdown; the press after it opens the list.
    nav.move(Move::Down);
    nav.submit();
    ASSERT_TRUE(dd.isOpen());
    nav.move(Move::Down);
    nav.move(Move::Down);
    nav.move(Move::Down);
    EXPECT_EQ(dd.highlighted(), 2) << "kept on the list";
    nav.submit();
    EXPECT_FALSE(dd.isOpen());
    EXPECT_EQ(dd.value(), 2);
    // Opens the list again and moves the highlight off the chosen row, so that a Back that took
    // the highlighted row would show up as a changed value.
    nav.submit();
    nav.move(Move::Up);
    nav.back();
    EXPECT_FALSE(dd.isOpen());
    EXPECT_EQ(dd.value(), 2) << "Escape closes without choosing";
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(Navigation, AGroupThatLetsTouchesThroughTakesNoPressesOrFocus) {
    button(*canvas, "Under", {640, 360});
    SceneObject& panel = ui::fixed(*canvas, "Panel", {0, 0}, {640, 360}, {400, 300});
    panel.addComponent<Image>();
    // Measured from the panel's lower-left corner at (440, 210), so this button's centre is (640,
    // 360), right over Under's.
    Button& over = button(panel, "Over", {200, 150});
    auto& group = panel.addComponent<CanvasGroup>();
    layout();
    ui.pointer(1, {640, 360}, 0);
    ui.pointer(1, {640, 360}, 3);
    EXPECT_EQ(clicked, std::vector<std::string>{"Over"});
    group.blocksRaycasts = false;
    ui.pointer(1, {640, 360}, 0);
    ui.pointer(1, {640, 360}, 3);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Over", "Under"}));
    EXPECT_EQ(nav.controls(*screen).size(), 1u)
        << over.object().name() << " is out of the keys' reach too";
}

}  // namespace
