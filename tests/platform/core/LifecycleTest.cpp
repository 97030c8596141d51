// The engine's calls to behaviours: order, once-only starts, activation and destruction.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Tags.h"

using namespace gunline;

namespace {

// Logs the engine's calls to behaviours as "id.Call" and compares their order with what is
// expected. Recorders in all objects append to this one list; SetUp() empties it for each test,
// and take() hands over the entries and clears them, so a check sees just the calls since the last
// take(). Some calls happen inside addComponent() or setActive(), others wait for frame(), and the
// tests look at the list between those steps to tell them apart.
std::vector<std::string> gCalls;

class Recorder : public Behaviour {
    GUNLINE_COMPONENT(Recorder)
  public:
    explicit Recorder(std::string i) : id(std::move(i)) {}
    std::string id;
    void Awake() override { gCalls.push_back(id + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
    void Start() override { gCalls.push_back(id + ".Start"); }
    void FixedUpdate() override { gCalls.push_back(id + ".FixedUpdate"); }
    void Update() override { gCalls.push_back(id + ".Update"); }
    void LateUpdate() override { gCalls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
    // Logs the message's name but not its value: "moveX" with 1.5 becomes "o.msg:moveX".
    void OnMessage(const Message& m) override {
        gCalls.push_back(id + ".msg:" + std::string(m.name));
    }
};

Recorder& addRecorder(SceneObject& o, std::string id) {
    return o.addComponent<Recorder>(std::move(id));
}

// Copies speed out at the moment Awake runs. seen must be set before that, or Awake writes through
// null, so this component belongs in an instantiate() callback and not in a plain addComponent().
class Reader : public Behaviour {
    GUNLINE_COMPONENT(Reader)
  public:
    int speed = 0;
    int* seen = nullptr;
    void Awake() override { *seen = speed; }
};

// Creates an object in the middle of a frame, from inside Update. done limits it to one, so later
// frames add no second recorder.
class Spawner : public Behaviour {
    GUNLINE_COMPONENT(Spawner)
  public:
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        addRecorder(Engine::current()->createObject("Spawned"), "s");
    }
};

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override { gCalls.clear(); }
    Engine engine;
    void frame() { engine.frame(1.0 / 60.0); }
    // Many tests call this without using the result, to drop entries that the next check is not
    // about.
    std::vector<std::string> take() {
        auto c = gCalls;
        gCalls.clear();
        return c;
    }
};

TEST_F(Lifecycle, FrameOrderFromCreationThroughDestruction) {
    SceneObject& o = engine.createObject("A");
    addRecorder(o, "a");
    // Awake and OnEnable have run by the time addComponent() returns; no frame is needed.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    // 1/60 s does not reach a 0.02 s physics step on the first frame; the second does.
    frame();
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    frame();
    // Two frames bring 0.0333 s, enough for one 0.02 s step; 0.0133 s is left over. The physics
    // step comes before Update.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    engine.destroy(o);
    EXPECT_TRUE(take().empty()) << "destruction waits for the end of the frame";
    frame();
    auto calls = take();
    // The object still gets its updates in its last frame, so only the final two calls are
    // compared.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "a.OnDisable");
    EXPECT_EQ(calls.back(), "a.OnDestroy");
    EXPECT_EQ(engine.find("A"), nullptr);
}

TEST_F(Lifecycle, BuiltObjectsWakeOnlyWhenComplete) {
    int seenSpeed = 0;
    // The callback builds the whole tree, and the behaviours wake after it returns. The last
    // argument is the position.
    engine.instantiate(
        [&](SceneObject& root) {
            root.setName("Built");
            auto& r = root.addComponent<Reader>();
            r.seen = &seenSpeed;
            r.speed = 7;  // set after adding: Awake must not have run yet
            addRecorder(root.addChild("Child"), "child");
        },
        {3, 4, 0});
    EXPECT_EQ(seenSpeed, 7);
    // Reader logs nothing, so the child's recorder is all that shows.
    EXPECT_EQ(take(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    SceneObject* built = engine.find("Built");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->transform().position(), (Vec3{3, 4, 0}));
}

TEST_F(Lifecycle, ObjectsCreatedOrActivatedDuringAFrameStartNextFrameOnce) {
    engine.createObject("Spawner").addComponent<Spawner>();
    frame();
    // An object made during Update wakes at once, but its Start and its first updates wait for the
    // next frame.
    EXPECT_EQ(take(), (std::vector<std::string>{"s.Awake", "s.OnEnable"}))
        << "no Update before Start";
    frame();
    frame();
    auto calls = take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "s.Start"), 1);
    EXPECT_EQ(calls.front(), "s.Start");

    SceneObject& late = engine.createObject("Late");
    // Deactivated before the recorder is added, so that adding it does not wake it.
    late.setActive(false);
    addRecorder(late, "l");
    frame();
    calls = take();
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.rfind("l.", 0) == 0; }), 0)
        << "an inactive object gets no calls, not even Awake";
    late.setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"l.Awake", "l.OnEnable"}));
    // Switching off and on before the first Start must neither repeat Awake nor queue a second
    // Start.
    late.setActive(false);
    late.setActive(true);
    frame();
    calls = take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "l.Awake"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "l.Start"), 1);
}

TEST_F(Lifecycle, ParentActivationReachesChildrenAndDisabledBehavioursSkipUpdates) {
    SceneObject& parent = engine.createObject("P");
    SceneObject& child = parent.addChild("C");
    Recorder& r = addRecorder(child, "c");
    frame();
    take();
    parent.setActive(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.OnDisable"}));
    // activeSelf() is the object's own switch and stays on; activeInHierarchy() also needs the
    // parents to be active.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.OnEnable"}));

    r.setEnabled(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.OnDisable"}));
    frame();
    EXPECT_TRUE(take().empty());
    // Delivery happens inside sendMessage(), with no frame in between. It depends on the object
    // being active, not on the behaviour being enabled.
    child.sendMessage("ping");
    EXPECT_EQ(take(), (std::vector<std::string>{"c.msg:ping"}))
        << "disabled behaviours still get messages";
}

TEST_F(Lifecycle, MessagesToInactiveObjectsAreIgnored) {
    SceneObject& o = engine.createObject("O");
    addRecorder(o, "o");
    take();
    o.setActive(false);
    take();
    o.sendMessage("playerDamage");
    o.sendMessage("moveX", 1.5f);
    EXPECT_TRUE(take().empty());
    o.setActive(true);
    take();
    o.sendMessage("moveX", 1.5f);
    EXPECT_EQ(take(), (std::vector<std::string>{"o.msg:moveX"}));
}

TEST_F(Lifecycle, DelayedDestructionAndRefsTurningNull) {
    SceneObject& o = engine.createObject("Doomed");
    Recorder& r = addRecorder(o, "d");
    Ref<SceneObject> ref(&o);
    Ref<Recorder> cref(&r);
    engine.destroy(o, 0.5f);
    for (int i = 0; i < 29; ++i) frame();  // 0.483 s
    EXPECT_TRUE(ref);
    // The 30th frame lands on 0.5 s itself, where rounding could decide either way; the 31st is
    // clearly past it at 0.517 s.
    frame();
    frame();  // past 0.5 s
    // Destroying the object empties the references to it and to its component. The plain
    // references o and r must not be used from here on.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
}

TEST_F(Lifecycle, FindByNameTagAndPath) {
    SceneObject& canvas = engine.createObject("Canvas");
    SceneObject& popup = canvas.addChild("MissionComplete");
    SceneObject& text = popup.addChild("Text");
    // Registered first, because in a debug build findWithTag() stops the program at a tag it does
    // not know.
    Tags::add("Label");
    text.setTag("Label");
    popup.setActive(false);
    // Text is active itself, but its inactive parent hides it from find() and findWithTag().
    EXPECT_EQ(engine.find("Canvas/MissionComplete/Text"), nullptr);
    EXPECT_EQ(engine.findIncludingInactive("Canvas/MissionComplete/Text"), &text);
    EXPECT_EQ(engine.findWithTag("Label"), nullptr);
    popup.setActive(true);
    EXPECT_EQ(engine.findWithTag("Label"), &text);
    // A bare name also finds an object deep in the tree; a path is not required.
    EXPECT_EQ(engine.find("Text"), &text);
}

#ifndef NDEBUG
// EXPECT_DEATH runs the statement in a child process and matches the text against its error
// output, so the engine here lives on for the next check. Release builds leave the test out.
TEST_F(Lifecycle, ADebugBuildStopsAtATagOrLayerNoTableKnows) {
    SceneObject& o = engine.createObject("Probe");
    EXPECT_DEATH((void)o.compareTag("Labl"), "unknown tag \"Labl\"");
    EXPECT_DEATH((void)engine.findWithTag("Labl"), "unknown tag \"Labl\"");
    EXPECT_DEATH((void)layerIndex("Lava"), "unknown layer \"Lava\"");
}
#endif

}  // namespace
