// Audio sources on the headless system (what was played, for how long) and on SDL's dummy
// output (the mixer path with pitched copies).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"

using namespace gunline;

namespace {

// Plays clips on audio sources, advances the engine in 1/60 s frames and checks what the audio
// system reports. The playing tests register a local AudioSystem with the fixture's engine before
// they play, then read isPlaying(), the played() list or the trace. The level test needs no system
// and calls the static calculation directly. AudioListener's volumes are shared by all tests, so a
// test that changes one sets it back to 1 at its end.
class AudioSources : public ::testing::Test {
  protected:
    Engine engine;
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    AudioSource& source(const char* name) {
        return engine.createObject(name).addComponent<AudioSource>();
    }
};

TEST_F(AudioSources, HeadlessKeepsWhatWasPlayedAndHowLongItSounds) {
    AudioSystem audio(false);
    engine.addSystem(audio);
    ASSERT_FALSE(audio.hasDevice());
    AudioSource& efx = source("efx");
    AudioSource& music = source("music");
    double coin = AudioClip::find("fx_coin_pick")->length();

    efx.clip.name = "fx_coin_pick";
    efx.play();
    efx.playOneShot("fx_button_tap");
    music.clip.name = "Game_Play";
    music.loop = true;
    music.play();
    // Both play() and playOneShot() add to one list, in the order of the calls.
    EXPECT_EQ(audio.played(),
              (std::vector<std::string>{"fx_coin_pick", "fx_button_tap", "Game_Play"}));
    EXPECT_TRUE(efx.isPlaying());

    // The cast drops a part frame, so two more frames carry the clock past the end: a 0.25 s clip
    // gives 15 + 2 = 17 frames, or 0.283 s.
    frames(static_cast<int>(coin * 60) + 2);
    EXPECT_FALSE(efx.isPlaying()) << "a clip ends after its length";
    frames(600);
    EXPECT_TRUE(music.isPlaying()) << "a loop goes on";
    music.stop();
    EXPECT_FALSE(music.isPlaying());

    efx.playOneShot("no_such_sound");
    EXPECT_EQ(audio.played().size(), 3u) << "a missing clip is skipped";
}

TEST_F(AudioSources, DisablingASourceStopsIt) {
    AudioSystem audio(false);
    engine.addSystem(audio);
    AudioSource& music = source("music");
    music.clip.name = "Main_Menu";
    music.loop = true;
    music.play();
    frames(1);
    // Deactivation stops the sound within the call; no further frame runs before the check.
    music.object().setActive(false);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioSources, EveryPlayIsASoundTraceEvent) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run at once from writing to the same
    // file.
    std::string path =
        (fs::temp_directory_path() / ("gunline_sound_" + std::to_string(::getpid()) + ".jsonl"))
            .string();
    ASSERT_TRUE(Trace::open(path));
    AudioSystem audio(false);
    engine.addSystem(audio);
    AudioSource& efx = source("efx");
    // A muted play is still traced; the mute flag in the event tells it from an audible one.
    efx.mute = true;
    frames(3);
    efx.playOneShot("fx_coin_pick");
    // Closed before reading, so that the file holds the event.
    Trace::close();
    std::ifstream in(path);
    std::string line;
    // Skips other events. Without a sound event the loop runs to the end of the file and the
    // comparison fails.
    while (std::getline(in, line) && line.find("\"sound\"") == std::string::npos) {
    }
    // Three frames of 1/60 s make t 0.05; frames count from 0, so the third is frame 2.
    EXPECT_EQ(
        line,
        R"({"t":0.05,"frame":2,"ev":"sound","clip":"fx_coin_pick","source":"efx","oneShot":true,"mute":true})");
    fs::remove(path);
}

TEST_F(AudioSources, MixerPlaysOnTheDummyOutput) {
    // Has to be set before the AudioSystem opens its device. The inner block ends the system's
    // life before the variable is removed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        AudioSystem audio(true);
        engine.addSystem(audio);
        if (!audio.hasDevice()) GTEST_SKIP() << "no dummy audio driver";
        AudioSource& music = source("music");
        music.clip.name = "Main_Menu";
        music.loop = true;
        music.pitch = 1.05f;
        music.play();
        EXPECT_TRUE(music.isPlaying());
        AudioListener::setVolume(0.5f);
        music.volume = 0.5f;
        frames(2);
        EXPECT_TRUE(music.isPlaying());
        music.stop();
        frames(1);
        EXPECT_FALSE(music.isPlaying());
        AudioListener::setVolume(1);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

TEST_F(AudioSources, TheMixerLevelIsTheListenerTheSourceAndItsGroup) {
    AudioSource& music = source("Music");
    music.group = AudioGroup::Music;
    music.volume = 0.8f;
    AudioSource& efx = source("Efx");
    AudioListener::setGroupVolume(AudioGroup::Music, 0.5f);
    AudioListener::setGroupVolume(AudioGroup::Effects, 0.25f);
    EXPECT_FLOAT_EQ(AudioSystem::level(&music, 1), 0.4f);
    // No group or volume was set on this source, so 0.5 × 0.25 = 0.125 also shows the defaults:
    // the Effects group and volume 1.
    EXPECT_FLOAT_EQ(AudioSystem::level(&efx, 0.5f), 0.125f);
    efx.mute = true;
    EXPECT_FLOAT_EQ(AudioSystem::level(&efx, 1), 0);
    AudioListener::setGroupVolume(AudioGroup::Music, 2);
    EXPECT_FLOAT_EQ(AudioListener::groupVolume(AudioGroup::Music), 1) << "clamped";
    AudioListener::setGroupVolume(AudioGroup::Music, 1);
    AudioListener::setGroupVolume(AudioGroup::Effects, 1);
}
