/*
 * Keeps one sound object for the whole run, crossfades its music between two sources and plays
 * effects as one-shots. musicSource refers to the current music and fadeSource_ to the one dying
 * away; a change of clip swaps the two references and sets the fade time, and Update then drives
 * both volumes until that time is used up.
 */
#include "play/SoundController.h"

#include <algorithm>

#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "play/GameSfxController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SoundController);

void SoundController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, lowPitchRange);
    GUNLINE_FIELD(f, highPitchRange);
    GUNLINE_FIELD(f, crossfadeTime);
    GUNLINE_FIELD(f, musicSource);
    GUNLINE_FIELD(f, efxSource);
}

void SoundController::Awake() {
    // A duplicate leaves before it registers or adds a fade source, and the check in OnDestroy
    // keeps its removal from clearing the survivor's Instance.
    if (Instance && Instance != this) {
        engine().destroy(object());
        return;
    }
    Instance = this;
    SceneObject* root = &object();
    while (root->parent()) root = root->parent();
    engine().dontDestroyOnLoad(*root);
    if (AudioSource* music = musicSource.get()) {
        // The settings' music volume reaches the music through its group.
        music->group = AudioGroup::Music;
        AudioSource& fade = object().addChild("MusicFade").addComponent<AudioSource>();
        fade.group = AudioGroup::Music;
        // The sources trade roles at each crossfade, so the second must loop just as the first
        // does.
        fade.loop = music->loop;
        fadeSource_ = &fade;
    }
}

void SoundController::Update() {
    bool on = PlayerPrefsX::GetBool(DataGameGlobal::KeyMusic);
    AudioSource* music = musicSource.get();
    AudioSource* old = fadeSource_.get();
    // Music switched off is muted, not stopped, and both sources are covered so that a fade in
    // progress falls silent too.
    if (music) music->mute = !on;
    if (old) old->mute = !on;
    if (fadeLeft_ <= 0) return;
    fadeLeft_ = std::max(0.0f, fadeLeft_ - engine().clock().unscaledDeltaTime());
    // f runs from 0 to 1: with 0.3 s of 1.2 s left it is 0.75, so the new music is at 75% of its
    // target and the old at 25% of its starting volume.
    float f = crossfadeTime > 0 ? 1 - fadeLeft_ / crossfadeTime : 1;
    if (music) music->volume = targetVolume_ * f;
    if (old) {
        old->volume = fadeFromVolume_ * (1 - f);
        if (fadeLeft_ <= 0) old->stop();
    }
}

void SoundController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SoundController::CheckBackGroundMusic() {
    GameSfxController* sfx = GameSfxController::Instance;
    if (!sfx) return;
    PlayMusic(
        DataGameGlobal::IsMainScene ? sfx->Main_Menu : sfx->GameplayMusic(DataGameGlobal::IDLevel),
        1);
}

std::string_view SoundController::currentMusic() const {
    AudioSource* music = musicSource.get();
    // The view points into the source's own clip name, so copy it if it must outlast the next
    // change of music.
    return music && music->isPlaying() ? std::string_view(music->clip.name) : std::string_view();
}

void SoundController::PlayMusic(const AssetName& clip, float volume) {
    AudioSource* music = musicSource.get();
    if (!music || clip.empty()) return;
    // Stored before the same-clip check: if that clip is still fading in, Update steers the rest
    // of the fade to the new volume.
    targetVolume_ = volume;
    if (music->isPlaying() && music->clip.name == clip.name) {
        if (fadeLeft_ <= 0) music->volume = volume;
        return;
    }
    trace("music").add("clip", clip.name).add("from", music->isPlaying() ? music->clip.name : "");
    AudioSource* fade = fadeSource_.get();
    if (!fade || !music->isPlaying() || crossfadeTime <= 0) {
        // Nothing to fade from: the music starts as it is.
        if (fade) fade->stop();
        fadeLeft_ = 0;
        music->clip.name = clip.name;
        music->play();
        music->volume = volume;
        return;
    }
    // The playing music becomes the one that fades out; the other source takes the new clip.
    fade->stop();
    // A change during a fade cuts off the older clip, and the half-risen one falls from the volume
    // it had reached, without a jump.
    fadeFromVolume_ = music->volume;
    // Only the references change places, so the playing clip goes on without a break.
    std::swap(musicSource, fadeSource_);
    AudioSource* next = musicSource.get();
    next->clip.name = clip.name;
    next->volume = 0;
    next->play();
    fadeLeft_ = crossfadeTime;
}

void SoundController::PlayEfx(const AssetName& clip) {
    if (!Instance || clip.empty()) return;
    if (AudioSource* efx = Instance->efxSource.get()) efx->playOneShot(clip.name);
}

void SoundController::PlayButtonTap() {
    if (GameSfxController* sfx = GameSfxController::Instance) PlayEfx(sfx->fx_button_tap);
}

}  // namespace gunline
