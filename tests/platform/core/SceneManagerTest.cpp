// Scene loading: changes at the end of the frame, asynchronous loads held at 0.9, unloading,
// and objects kept across loads.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace gunline;

namespace {

// The probes append here in the order they are called, so one list shows how the destroys of an
// old scene interleave with the awakes of a new one. It is global and outlives each test, so SetUp
// empties it, and tests empty it again just before the frame they examine.
std::vector<std::string> gEvents;

class SceneProbe : public Behaviour {
    GUNLINE_COMPONENT(SceneProbe)
  public:
    void Awake() override { gEvents.push_back(object().name() + ".Awake"); }
    void OnDestroy() override { gEvents.push_back(object().name() + ".OnDestroy"); }
    void LateUpdate() override {
        // What the loaded scenes look like from inside the frame, after every Update.
        std::string names;
        // Each name is followed by a comma, so a single loaded scene reads "Title,".
        for (auto& s : engine().scenes().loaded()) names += s->name() + ",";
        // Every probe overwrites the same string, so the last LateUpdate of the frame decides it.
        // Tests clear it before a frame; if no probe ran in that frame it would stay empty and the
        // comparison would fail.
        gLateScenes = names;
    }
    static inline std::string gLateScenes;
};

class Scenes : public ::testing::Test {
  protected:
    void SetUp() override {
        gEvents.clear();
        // Indices follow the list order: Title 0, Menu 1, Level 2. Tests use these numbers
        // directly, so a new name belongs at the end.
        int index = 0;
        // The builder captures name by value because it runs later, when the loop variable no
        // longer exists.
        for (std::string name : {"Title", "Menu", "Level"})
            engine.scenes().registerScene(name, index++, [name](Scene& s) {
                s.createObject(name + "Root").addComponent<SceneProbe>();
            });
        // Title is loaded at once, without a frame, so each test starts with one scene already in
        // place.
        engine.scenes().loadNow("Title");
    }
    void frame() { engine.frame(1.0 / 60.0); }
    // Names come out in the manager's own order, and the tests compare that order too, so a scene
    // added later is expected after the earlier ones.
    std::vector<std::string> loadedNames() {
        std::vector<std::string> out;
        for (auto& s : engine.scenes().loaded()) out.push_back(s->name());
        return out;
    }
    Engine engine;
};

TEST_F(Scenes, AChangeTakesEffectAtTheEndOfTheFrame) {
    // The result only says that the request was accepted; Title stays loaded until frame() ends.
    EXPECT_TRUE(engine.scenes().loadScene("Level"));
    gEvents.clear();
    SceneProbe::gLateScenes.clear();
    frame();
    EXPECT_EQ(SceneProbe::gLateScenes, "Title,") << "the old scene runs the whole frame";
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Level"});
    // The old scene's objects are destroyed before the new scene's objects wake, so the two never
    // overlap.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"TitleRoot.OnDestroy", "LevelRoot.Awake"}));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Level");
    // A name that was never registered and an index past the last one, 2, are both refused in the
    // call itself, with no frame needed.
    EXPECT_FALSE(engine.scenes().loadScene("Nowhere"));
    EXPECT_FALSE(engine.scenes().loadScene(9));
}

/// A scene whose asynchronous load has `steps` background steps; each records which thread it
/// ran on and counts its finishes.
struct PreparedScene {
    // Atomic because the steps may count on the loader's thread while the test thread reads.
    std::atomic<int> worked{0};
    // A plain int is enough only while the finishing half of a step runs on the same thread that
    // reads the count.
    int finished = 0;
    // Each step overwrites this, so it names the thread of the latest step.
    std::thread::id workThread;
    std::mutex m;
};

// Registers a scene under a name and index that SetUp already used, which replaces that entry. The
// steps keep a reference to probe, so it must outlive every step; a test has to see its loads
// prepared before it returns.
void registerPrepared(Engine& engine, const std::string& name, int index, int steps,
                      PreparedScene& probe) {
    // The first function builds the scene and the second lists its background steps. The list is
    // made afresh on each call, with steps copied by value.
    engine.scenes().registerScene(
        name, index, [name](Scene& s) { s.createObject(name + "Root").addComponent<SceneProbe>(); },
        [steps, &probe] {
            std::vector<LoadStep> out;
            for (int i = 0; i < steps; ++i)
                out.push_back({[&probe] {
                                   // Each step is a pair: this first half does the work, wherever
                                   // the loader runs it, and the second half only counts the
                                   // finish.
                                   std::lock_guard<std::mutex> lk(probe.m);
                                   probe.workThread = std::this_thread::get_id();
                                   ++probe.worked;
                               },
                               [&probe] { ++probe.finished; }});
            return out;
        });
}

// Preparation fills the first 0.9 of the progress in proportion to the finished steps: with six
// steps, two finished give 0.9 * 2 / 6 = 0.3 and four give 0.6. The last tenth comes only with
// activation.
TEST_F(Scenes, AHeldAsyncLoadStopsAtNinetyPercentUntilAllowed) {
    PreparedScene probe;
    registerPrepared(engine, "Level", 2, 6, probe);
    engine.scenes().loader().setStepsPerFrame(2);
    auto op = engine.scenes().loadSceneAsync(2, LoadMode::Single);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->sceneName(), "Level");
    // Cleared before the first frame, since a load that is not held activates by itself once its
    // steps are finished.
    op->allowSceneActivation = false;

    std::vector<float> progress;
    // Four frames are enough to prepare: one grants the first steps and three finish two each. The
    // other six frames show that the load then stays where it is.
    for (int i = 0; i < 10; ++i) {
        frame();
        progress.push_back(op->progress());
    }
    // Two steps a frame, granted at a frame's end: the work runs while the next frame goes on
    // and is finished at its end.
    EXPECT_EQ(progress[0], 0.0f);
    EXPECT_NEAR(progress[1], 0.3f, 1e-6);
    EXPECT_NEAR(progress[2], 0.6f, 1e-6);
    for (int i = 3; i < 10; ++i) EXPECT_EQ(progress[i], 0.9f) << "frame " << i;
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_EQ(probe.worked, 6);
    EXPECT_EQ(probe.finished, 6);
    EXPECT_NE(probe.workThread, std::this_thread::get_id())
        << "the work runs on the loader's thread";
    // Fully prepared is not done: the scene's builder has not run, so LevelRoot does not exist and
    // Title is still the only scene.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Title"});
    EXPECT_EQ(engine.find("LevelRoot"), nullptr);

    op->allowSceneActivation = true;
    SceneProbe::gLateScenes.clear();
    frame();
    EXPECT_EQ(SceneProbe::gLateScenes, "Title,") << "released in the frame, loaded at its end";
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Level"});
    ASSERT_NE(engine.find("LevelRoot"), nullptr);
    EXPECT_TRUE(engine.find("LevelRoot")->getComponent<SceneProbe>()->awoken());
    // A finished operation leaves the manager's list, while the test's own handle can still be
    // read.
    EXPECT_TRUE(engine.scenes().asyncLoads().empty());
}

TEST_F(Scenes, ALoadAtOnceDoesTheBackgroundPreparationFirst) {
    PreparedScene probe;
    registerPrepared(engine, "Level", 2, 3, probe);
    // Starts at -1 so that a hook that was never called differs from one called before any step
    // was finished, which would give 0.
    int finishedAtBuild = -1;
    engine.scenes().onSceneBuilt = [&](Scene&) { finishedAtBuild = probe.finished; };
    engine.scenes().loadNow("Level");
    EXPECT_EQ(probe.worked, 3);
    EXPECT_EQ(finishedAtBuild, 3) << "every step is finished before the scene is built";
    // The immediate load runs the steps on the calling thread, unlike the asynchronous load, which
    // uses the loader's own.
    EXPECT_EQ(probe.workThread, std::this_thread::get_id());
    EXPECT_FALSE(engine.scenes().loader().busy());
}

// Two steps a frame are shared by two loads of three steps. Level, asked for first, gets two, then
// its third goes along with Menu's first, then Menu gets its last two. So Level reads 0.6 then
// 0.9, while Menu reads 0, 0.3, 0.9.
TEST_F(Scenes, LoadsAreWorkedInTheOrderTheyCame) {
    PreparedScene menuProbe, levelProbe;
    registerPrepared(engine, "Menu", 1, 3, menuProbe);
    registerPrepared(engine, "Level", 2, 3, levelProbe);
    engine.scenes().loader().setStepsPerFrame(2);
    auto level = engine.scenes().loadSceneAsync("Level", LoadMode::Additive);
    auto menu = engine.scenes().loadSceneAsync("Menu", LoadMode::Additive);
    // Both are held so that they stay at 0.9 once prepared and can be compared frame by frame.
    menu->allowSceneActivation = level->allowSceneActivation = false;
    std::vector<std::pair<float, float>> seen;
    // This frame only grants the first two steps and finishes none, so its progress is not
    // recorded.
    frame();
    for (int i = 0; i < 4; ++i) {
        frame();
        seen.emplace_back(level->progress(), menu->progress());
    }
    EXPECT_NEAR(seen[0].first, 0.6f, 1e-6);
    EXPECT_EQ(seen[0].second, 0.0f);
    EXPECT_NEAR(seen[1].first, 0.9f, 1e-6);
    EXPECT_NEAR(seen[1].second, 0.3f, 1e-6);
    EXPECT_NEAR(seen[2].second, 0.9f, 1e-6);
    // All six steps are finished by now, so a further frame changes nothing and exact equality
    // holds.
    EXPECT_EQ(seen[3], seen[2]);
}

TEST_F(Scenes, AFreeRunningLoaderFinishesWithoutBeingWaitedFor) {
    PreparedScene probe;
    registerPrepared(engine, "Level", 2, 50, probe);
    engine.scenes().loader().setStepsPerFrame(BackgroundLoader::kFreeRunning);
    auto op = engine.scenes().loadSceneAsync("Level", LoadMode::Additive);
    float last = 0;
    // The frame limit turns a loader that never finishes into a failed test instead of an endless
    // loop.
    for (int i = 0; i < 2000 && !op->isDone(); ++i) {
        frame();
        // How many steps finish in a given frame depends on thread timing, so the test only asks
        // that progress never falls.
        EXPECT_GE(op->progress(), last);
        last = op->progress();
        // Pausing between frames gives the loader's thread time to work; without it the frames
        // could be used up too quickly.
        if (!op->isDone()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(probe.finished, 50);
}

TEST_F(Scenes, SeveralHeldLoadsAreReleasedOneByOne) {
    auto menu = engine.scenes().loadSceneAsync("Menu", LoadMode::Additive);
    auto level = engine.scenes().loadSceneAsync("Level", LoadMode::Additive);
    menu->allowSceneActivation = level->allowSceneActivation = false;
    // Neither scene has background steps, so after these frames both loads wait only for
    // permission.
    for (int i = 0; i < 5; ++i) frame();
    menu->allowSceneActivation = true;
    frame();
    EXPECT_TRUE(menu->isDone());
    EXPECT_FALSE(level->isDone());
    // Releasing Menu must not carry Level along: its progress stays at 0.9 and it is missing from
    // the loaded list.
    EXPECT_EQ(level->progress(), 0.9f);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Title", "Menu"}));
}

TEST_F(Scenes, AnUnheldAsyncLoadFinishesByItself) {
    auto op = engine.scenes().loadSceneAsync("Menu", LoadMode::Additive);
    frame();
    EXPECT_TRUE(op->isDone()) << "nothing to prepare: built at the end of the first frame";
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Title", "Menu"}));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Title")
        << "an additive load leaves the active scene";
}

TEST_F(Scenes, AReleasedLoadAndAnExplicitLoadOfOneSceneInAFrameBuildItOnce) {
    // The explicit load below is a single load in both rounds; only the mode of the held load
    // changes.
    for (LoadMode held : {LoadMode::Single, LoadMode::Additive}) {
        // The second round begins with Level loaded by the first, so Title is put back to give
        // both rounds the same start.
        engine.scenes().loadNow("Title");
        auto op = engine.scenes().loadSceneAsync("Level", held);
        op->allowSceneActivation = false;
        // Brings the load to its held state, so that releasing it and the explicit request fall
        // into the same frame.
        for (int i = 0; i < 3; ++i) frame();
        gEvents.clear();
        op->allowSceneActivation = true;
        engine.scenes().loadScene("Level");
        frame();
        // Exactly one LevelRoot.Awake proves one build, although two requests for Level came due
        // together.
        EXPECT_EQ(gEvents, (std::vector<std::string>{"TitleRoot.OnDestroy", "LevelRoot.Awake"}))
            << (held == LoadMode::Single ? "held single" : "held additive");
        EXPECT_EQ(loadedNames(), std::vector<std::string>{"Level"}) << "the single load wins";
        EXPECT_TRUE(op->isDone());
    }
}

TEST_F(Scenes, UnloadsByNameOrIndexAtTheEndOfTheFrame) {
    engine.scenes().loadScene("Menu", LoadMode::Additive);
    engine.scenes().loadScene("Level", LoadMode::Additive);
    frame();
    ASSERT_EQ(loadedNames(), (std::vector<std::string>{"Title", "Menu", "Level"}));

    EXPECT_TRUE(engine.scenes().unloadScene("Title"));
    EXPECT_TRUE(engine.scenes().unloadScene(2));
    // Both requests were accepted, yet the count is still three, so code later in the frame can go
    // on using those scenes.
    EXPECT_EQ(loadedNames().size(), 3u) << "not before the end of the frame";
    gEvents.clear();
    frame();
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Menu"});
    EXPECT_EQ(gEvents, (std::vector<std::string>{"TitleRoot.OnDestroy", "LevelRoot.OnDestroy"}));
    // Title was the active scene, so its unloading passes that role to the scene that is left.
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Menu");
    // Title is still registered but no longer loaded, and that is enough for a refusal, by name or
    // by its index 0.
    EXPECT_FALSE(engine.scenes().unloadScene("Title"));
    EXPECT_FALSE(engine.scenes().unloadScene(0));
}

TEST_F(Scenes, DestroysStillQueuedWhenTheirSceneGoesAreForgotten) {
    // A destroy asked for outside a frame (between frames, or by a test) is still queued when
    // the scene goes; flushing it later must not reach into the freed scene.
    SceneObject& root = *engine.find("TitleRoot");
    SceneObject& child = root.addChild("Child");
    child.addComponent<SceneProbe>();
    // One destroy names an object and the next a component, since either kind can be waiting when
    // the scene goes.
    engine.destroy(child);
    engine.destroy(*root.getComponent<SceneProbe>());
    engine.scenes().unloadAll();
    // Cleared after unloadAll, so anything logged from here on could only come from the stale
    // queue.
    gEvents.clear();
    frame();
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(Scenes, ObjectsKeptAcrossLoadsSurviveASingleLoad) {
    SceneObject& kept = engine.createObject("Sound");
    kept.addComponent<SceneProbe>();
    // Only the parent is marked as kept; the child is expected to come along with it.
    SceneObject& keptChild = kept.addChild("Music");
    engine.dontDestroyOnLoad(kept);

    engine.scenes().loadScene("Menu");
    gEvents.clear();
    frame();
    engine.scenes().loadScene("Level");
    frame();
    // No entry begins with "Sound": the kept probe was neither destroyed nor woken again by the
    // two loads.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"TitleRoot.OnDestroy", "MenuRoot.Awake",
                                                 "MenuRoot.OnDestroy", "LevelRoot.Awake"}));
    // Comparing addresses shows that these are the same objects, not copies made for the new
    // scene.
    EXPECT_EQ(engine.find("Sound"), &kept);
    EXPECT_EQ(engine.find("Sound/Music"), &keptChild);
    EXPECT_TRUE(kept.getComponent<SceneProbe>()->isRunning());
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Level");
    EXPECT_EQ(engine.scenes().loaded().size(), 2u) << "the kept objects' scene and the level";
}

TEST_F(Scenes, ALaterRegistrationOfANameOrIndexReplacesTheEarlier) {
    // This reuses both the name and the index of Title, so only the builder changes.
    engine.scenes().registerScene("Title", 0, [](Scene& s) { s.createObject("NewTitle"); });
    // Opening takes index 1 from Menu, and Menu then disappears altogether, by name as well.
    engine.scenes().registerScene("Opening", 1, [](Scene&) {});
    EXPECT_EQ(engine.scenes().nameOf(1), "Opening");
    EXPECT_FALSE(engine.scenes().hasScene("Menu"));
    engine.scenes().loadNow("Title");
    EXPECT_NE(engine.find("NewTitle"), nullptr);
}

}  // namespace
