// The "Demo" scene: a look at what the engine draws — shapes, sprites-as-colour, world text, a
// canvas with a button, a gauge, a slider, a dropdown and the on-screen joystick, which moves
// the red block.

#include "platform/app/Startup.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"

namespace gunline {

/// Counts the demo button's clicks on its label and drives the block with the joystick.
class DemoController : public Behaviour {
    GUNLINE_COMPONENT(DemoController)
  public:
    float speed = 4;  ///< units/s at full stick
    int clicks = 0;
    // These references are filled in by buildDemo; the methods below test them before use, so a
    // controller without widgets still runs.
    Ref<Text> label;
    Ref<Joystick> stick;
    Ref<Image> gauge;
    Ref<SceneObject> block;

    void describe(FieldVisitor& f) override {
        GUNLINE_FIELD(f, speed);
        GUNLINE_FIELD(f, clicks);
        GUNLINE_FIELD(f, label);
        GUNLINE_FIELD(f, stick);
        GUNLINE_FIELD(f, gauge);
        GUNLINE_FIELD(f, block);
    }
    void OnMessage(const Message& m) override {
        // The name must match the message that buildDemo puts in the button's click event, or
        // clicks are dropped.
        if (!m.is("OnClickDemo")) return;
        ++clicks;
        if (label) label->text = "Clicked " + std::to_string(clicks);
    }
    void Update() override {
        // Half stick at speed 4 and a frame of 1/60 s moves the block about 0.033 units. Only the
        // horizontal axis is used.
        if (stick && block)
            block->transform().translate(
                {stick->horizontal() * speed * gameClock().deltaTime(), 0, 0});
        // The sine runs from -1 to 1, which this maps to a fill of 0 to 1: 0.5 at time 0, full at
        // about 1.57 s, with a cycle of about 6.28 s.
        if (gauge)
            gauge->fillAmount = 0.5f + 0.5f * std::sin(static_cast<float>(gameClock().time()));
    }
};
GUNLINE_REGISTER_COMPONENT(DemoController);

namespace {

// Builds the world objects first, then the canvas widgets, and the controller last, because it
// needs pointers to the label, joystick, gauge and block made before it.
void buildDemo(Scene& s) {
    SceneObject& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    // Pulled back along z, so that the objects left at z 0 lie in front of the camera.
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>().backgroundColor = {0.45f, 0.70f, 0.95f, 1};

    SceneObject& ground = s.createObject("Ground");
    ground.transform().setPosition({0, -4, 0});
    auto& g = ground.addComponent<SpriteRenderer>();
    // Two units high around y -4, so the top edge is at y -3, where the base of the hill also
    // lies.
    g.size = {18, 2};
    g.color = {0.30f, 0.62f, 0.25f, 1};

    SceneObject& sun = s.createObject("Sun");
    sun.transform().setPosition({6, 3, 0});
    auto& sr = sun.addComponent<ShapeRenderer>();
    sr.shape = ShapeRenderer::Shape::Ellipse;
    sr.size = {2, 2};
    sr.fillColor = {1, 0.85f, 0.2f, 1};
    sr.outlineColor = {0.9f, 0.55f, 0.1f, 1};
    sr.outlineWidth = 0.1f;

    SceneObject& hill = s.createObject("Hill");
    auto& hr = hill.addComponent<ShapeRenderer>();
    hr.shape = ShapeRenderer::Shape::Polygon;
    // The first and last points share y -3, which gives the outline a flat base; the points
    // between form two peaks, at 0.5 and 1.5.
    hr.points = {{-9, -3}, {-5, 0.5f}, {-3, -1}, {-1, 1.5f}, {2, -3}};
    hr.fillColor = {0.25f, 0.45f, 0.3f, 1};
    // Put on the background layer so that the hill is drawn behind the rest of the scenery.
    hr.sortingLayerName = "Background";

    SceneObject& block = s.createObject("Block");
    block.transform().setPosition({0, -2.5f, 0});
    block.transform().setLocalEulerAngles({0, 0, 10});
    auto& br = block.addComponent<SpriteRenderer>();
    br.color = {0.85f, 0.2f, 0.2f, 1};
    // A raised order keeps the block in front of sprites on the same layer with a lower one.
    br.orderInLayer = 5;

    SceneObject& title = s.createObject("Title");
    title.transform().setPosition({0, 2.5f, 0});
    auto& tm = title.addComponent<TextMesh>();
    tm.text = "Gunline";
    tm.fontSize = 64;
    tm.characterSize = 0.03f;
    tm.color = {0.1f, 0.1f, 0.2f, 1};

    SceneObject& canvas = ui::canvas(s);
    SceneObject& button = ui::fixed(canvas, "DemoButton", {0.5f, 0}, {0, 80}, {260, 70});
    button.addComponent<Image>().color = {0.95f, 0.6f, 0.15f, 1};
    auto& b = button.addComponent<Button>();
    // Only the message is set here. The target follows at the end of the function, since the
    // controller object doesn't exist yet.
    b.onClickEvents.emplace_back().message = "OnClickDemo";
    SceneObject& label = ui::element(button, "Text", {0, 0}, {1, 1});
    auto& lt = label.addComponent<Text>();
    lt.text = "Press me";
    lt.alignment = TextAnchor::MiddleCenter;
    lt.color = Color::white();

    SceneObject& gaugeBack = ui::fixed(canvas, "GaugeBack", {1, 1}, {-80, -80}, {110, 110});
    gaugeBack.addComponent<Image>().color = {0, 0, 0, 0.35f};
    // The 8 unit insets on each side leave a rim of the dark backing visible around the gauge.
    SceneObject& gaugeObj = ui::element(gaugeBack, "Fill", {0, 0}, {1, 1}, {8, 8}, {-8, -8});
    auto& gauge = gaugeObj.addComponent<Image>();
    gauge.color = {0.3f, 0.9f, 0.4f, 1};
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Radial360;
    gauge.fillOrigin = 2;
    // Just a starting value; the controller's Update overwrites it every frame.
    gauge.fillAmount = 0.7f;

    SceneObject& slider = ui::fixed(canvas, "Slider", {0, 1}, {200, -50}, {300, 24});
    slider.addComponent<Image>().color = {0.2f, 0.2f, 0.25f, 0.8f};
    auto& sl = slider.addComponent<Slider>();
    SceneObject& fill = ui::element(slider, "Fill", {0, 0}, {0.5f, 1});
    fill.addComponent<Image>().color = {0.3f, 0.6f, 1, 1};
    // The fill lies over the slider's track, so it is kept out of pointer hit tests and leaves
    // them to the track.
    fill.getComponent<Image>()->raycastTarget = false;
    // The slider needs to know its fill rectangle to show its value, so this is set before the
    // value below.
    sl.fillRect = fill.getComponent<RectTransform>();
    sl.setValueWithoutNotify(0.6f);

    SceneObject& drop = ui::fixed(canvas, "Dropdown", {0, 1}, {200, -110}, {300, 44});
    drop.addComponent<Image>().color = Color::white();
    auto& dd = drop.addComponent<Dropdown>();
    SceneObject& caption = ui::element(drop, "Label", {0, 0}, {1, 1}, {12, 0}, {-12, 0});
    auto& ct = caption.addComponent<Text>();
    ct.alignment = TextAnchor::MiddleLeft;
    ct.color = {0.1f, 0.1f, 0.1f, 1};
    dd.captionText = &ct;
    dd.options = {"Easy", "Normal", "Hard"};
    // Options count from 0, so this selects "Normal". The caption and the options are set first,
    // so the choice has a text and a place to show it.
    dd.setValueWithoutNotify(1);

    SceneObject& stick = ui::fixed(canvas, "Joystick", {0, 0}, {150, 150}, {200, 200});
    auto& base = stick.addComponent<Image>();
    base.color = {1, 1, 1, 0.35f};
    auto& js = stick.addComponent<Joystick>();
    SceneObject& handle = ui::fixed(stick, "Handle", {0.5f, 0.5f}, {0, 0}, {90, 90});
    auto& hi = handle.addComponent<Image>();
    hi.color = {1, 1, 1, 0.8f};
    // Leaves the pointer to the joystick's base, which carries the Joystick component, even when
    // the press lands on the handle.
    hi.raycastTarget = false;
    js.handle = handle.getComponent<RectTransform>();

    SceneObject& ctl = s.createObject("Demo");
    auto& dc = ctl.addComponent<DemoController>();
    dc.label = &lt;
    dc.stick = &js;
    dc.gauge = &gauge;
    // This relies on the click event added above still being the last one; another event added to
    // the button in between would get the target instead.
    dc.block = &block;
    // The button's clicks go to the controller.
    b.onClickEvents.back().target = &ctl;
}

}  // namespace

void registerDemoScene(AppContext& app) {
    // Hands over the builder as a callback under the name by which the scene is requested.
    app.engine.scenes().registerScene("Demo", -1, buildDemo);
}

}  // namespace gunline
