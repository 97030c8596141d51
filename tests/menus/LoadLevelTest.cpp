// The stand-alone loader: it loads its scene through the loading scene, records the progress,
// and hands over by unloading itself (additive) or releasing the held load (single).

#include "menus/LoadLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

using namespace gunline;

namespace {

// The parameter goes to loadSceneMode: 1 is the additive hand-over, 0 the single one.
class LoadLevelFlow : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        int mode = GetParam();
        engine.scenes().registerScene("Title", 0, [](Scene& s) { s.createObject("TitleRoot"); });
        // Host is registered under the loading scene's index, so LoadLevel::LoadScene(1) arrives
        // here first. The mode is captured by value because the builder runs later, when SetUp has
        // already returned.
        engine.scenes().registerScene("Host", LoadLevel::loadingSceneIndex, [mode](Scene& s) {
            SceneObject& o = s.createObject("Loader");
            o.addComponent<Text>().text = "";
            LoadLevel& l = o.addComponent<LoadLevel>();
            l.loadingText = o.getComponent<Text>();
            l.loadSceneMode = mode;
            l.waitOnLoadEnd = 0.1f;
            l.fadeDuration = 0.2f;
        });
        // Six steps with empty callbacks give the load stages to pass through without doing any
        // work in them.
        engine.scenes().registerScene(
            "Menu", 1, [](Scene& s) { s.createObject("MenuRoot"); },
            [] {
                return std::vector<LoadStep>(6, LoadStep{[] {}, [] {}});
            });
        engine.scenes().loadNow("Title");
    }
    // sceneToLoad is static and outlives the engine, so without this reset the next test would
    // start with a scene still requested. The idle test below expects -1.
    void TearDown() override { LoadLevel::sceneToLoad = -1; }
    std::vector<std::string> loadedNames() {
        std::vector<std::string> out;
        for (auto& s : engine.scenes().loaded()) out.push_back(s->name());
        return out;
    }
    Engine engine;
};

TEST_P(LoadLevelFlow, LoadsItsSceneThroughTheLoadingScene) {
    bool additive = GetParam() == 1;
    LoadLevel::LoadScene(1);
    engine.frame(1.0 / 60);
    ASSERT_EQ(loadedNames(), std::vector<std::string>{"Host"});
    // The hand-over destroys the loader's object. The weak pointer tells when that has happened
    // without keeping the object alive, and the raw pointers below are valid only until then.
    std::weak_ptr<SceneObject> loaderObject = engine.find("Loader")->shared_from_this();
    LoadLevel* loader = loaderObject.lock()->getComponent<LoadLevel>();
    Text* text = loaderObject.lock()->getComponent<Text>();
    engine.frame(1.0 / 60);
    EXPECT_EQ(text->text, "LOADING...");

    // Until the hand-over: what the loader recorded and showed last.
    float progress = 0;
    std::string shown;
    // Progress and text are read before each frame, since that frame may destroy their owners. The
    // expiry check guards every read. The limit of 200 frames, about 3.3 s, is ample for a 0.1 s
    // wait and a 0.2 s fade, and makes a loader that hangs fail instead of looping forever.
    for (int i = 0; i < 200 && !loaderObject.expired(); ++i) {
        progress = loader->recordedProgress();
        shown = text->text;
        engine.frame(1.0 / 60);
    }
    EXPECT_TRUE(loaderObject.expired()) << "the loading scene is gone";
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Menu"});
    if (additive) {
        EXPECT_FLOAT_EQ(progress, 1.0f);
        EXPECT_EQ(shown, "LOADING DONE") << "a complete load closes the doors";
    } else {
        EXPECT_FLOAT_EQ(progress, 0.9f) << "a single load is held at 0.9";
        EXPECT_EQ(shown, "LOADING...") << "and never closes the doors";
    }
}

// The generator names the cases by mode, so a failure reads as Additive or Single and not as a
// bare index.
INSTANTIATE_TEST_SUITE_P(Modes, LoadLevelFlow, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "Additive" : "Single"; });

// The loading scene is entered directly, without LoadScene, so no target is set. The loader must
// then start no operation and leave the engine's list of async loads empty.
TEST(LoadLevelIdle, AHostedLoaderWithNothingToLoadDoesNothing) {
    Engine engine;
    engine.scenes().registerScene("Host", LoadLevel::loadingSceneIndex, [](Scene& s) {
        s.createObject("Loader").addComponent<LoadLevel>();
    });
    engine.scenes().loadNow("Host");
    for (int i = 0; i < 5; ++i) engine.frame(1.0 / 60);
    EXPECT_EQ(LoadLevel::sceneToLoad, -1);
    EXPECT_EQ(engine.find("Loader")->getComponent<LoadLevel>()->operation, nullptr);
    EXPECT_TRUE(engine.scenes().asyncLoads().empty());
}

}  // namespace
