// The app-wide sound controller (one kept across scene loads), the music choice and the
// one-shot effects every button and pickup plays.

#include "play/SoundController.h"

#include <gtest/gtest.h>

#include "data/DataGameGlobal.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneObject.h"
#include "play/GameSfxController.h"
#include "play/PlayFixture.h"

using namespace gunline;

namespace {

// Registers two small scenes, each with its own sound controller and clip table, and checks which
// of them survive a load and which clips get played. The scenes are built by a shared function
// when they load, so each load makes a fresh controller that meets the one already kept. Results
// are read from the audio system's list of played clips and from the static Instance pointers.
class Sound : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        useGameAssets();
        engine.addSystem(audio);
        // Each scene carries its own controller and clip table, as the game's scenes do.
        for (auto [name, index] : {std::pair{"Menu", 1}, std::pair{"Play", 2}})
            engine.scenes().registerScene(name, index, [](Scene& s) {
                // Music and effects get separate sources, so a one-shot effect does not replace
                // the music clip.
                SceneObject& o = s.createObject("SoundController");
                auto& music = o.addChild("Music").addComponent<AudioSource>();
                music.loop = true;
                auto& efx = o.addChild("Efx").addComponent<AudioSource>();
                auto& c = o.addComponent<SoundController>();
                c.musicSource = &music;
                c.efxSource = &efx;
                s.createObject("GameSfx").addComponent<GameSfxController>();
            });
    }
    void TearDown() override {
        // Scenes go first, while the audio system their sources use is still in the engine. The
        // last test expects Instance to be null, so no controller may outlive its test.
        engine.scenes().unloadAll();
        engine.removeSystem(audio);
        PlayFixture::TearDown();
    }
    AudioSystem audio{false};
};

TEST_F(Sound, TheFirstControllerIsKeptAcrossLoadsAndLaterOnesGo) {
    engine.scenes().loadNow("Menu");
    frames(1);
    SoundController* first = SoundController::Instance;
    ASSERT_NE(first, nullptr);

    engine.scenes().loadScene("Play");
    frames(2);
    EXPECT_EQ(SoundController::Instance, first);
    ASSERT_NE(GameSfxController::Instance, nullptr);
    // The clip table follows the opposite rule to the controller: the newest one takes over
    // Instance.
    EXPECT_EQ(GameSfxController::Instance->object().scene()->name(), "Play")
        << "the clip table of the scene loaded last";
    // Counts over all objects, because a second controller that was merely ignored would still
    // leave Instance pointing at the first.
    int controllers = 0;
    engine.visitAll(
        [&](SceneObject& o) { controllers += o.getComponent<SoundController>() != nullptr; });
    EXPECT_EQ(controllers, 1);
}

TEST_F(Sound, MusicFollowsTheSceneAndEffectsPlayOnceOnTheEffectsSource) {
    engine.scenes().loadNow("Play");
    frames(1);
    // The flag picks the track, not the name of the loaded scene: true gives "Main_Menu" and false
    // gives "Game_Play", both here in "Play".
    DataGameGlobal::IsMainScene = true;
    SoundController::Instance->CheckBackGroundMusic();
    DataGameGlobal::IsMainScene = false;
    SoundController::Instance->CheckBackGroundMusic();
    SoundController::PlayButtonTap();
    SoundController::PlayEfx(GameSfxController::Instance->GunShot(7));
    SoundController::PlayEfx(
        GameSfxController::Instance->GunShot(8));  // outside the table: skipped
    // The exact list also shows that GunShot(8) added no entry and that loading the scene played
    // nothing by itself.
    EXPECT_EQ(audio.played(),
              (std::vector<std::string>{"Main_Menu", "Game_Play", "fx_button_tap", "fx_gun07"}));
    EXPECT_TRUE(SoundController::Instance->musicSource->isPlaying());
    EXPECT_EQ(SoundController::Instance->musicSource->clip.name, "Game_Play");
}

TEST_F(Sound, WithoutAControllerEffectsAreSkipped) {
    EXPECT_EQ(SoundController::Instance, nullptr);
    SoundController::PlayButtonTap();
    EXPECT_TRUE(audio.played().empty());
}

}  // namespace
