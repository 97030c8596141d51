#include "play/SoundController.h"

#include "data/DataGameGlobal.h"
#include "play/GameSfxController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SoundController);

void SoundController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, lowPitchRange);
    GUNLINE_FIELD(f, highPitchRange);
    GUNLINE_FIELD(f, musicSource);
    GUNLINE_FIELD(f, efxSource);
}

void SoundController::Awake() {
    if (Instance && Instance != this) {
        engine().destroy(object());
        return;
    }
    Instance = this;
    SceneObject* root = &object();
    while (root->parent()) root = root->parent();
    engine().dontDestroyOnLoad(*root);
}

void SoundController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SoundController::CheckBackGroundMusic() {
    GameSfxController* sfx = GameSfxController::Instance;
    if (!sfx) return;
    PlayMusic(DataGameGlobal::IsMainScene ? sfx->Main_Menu : sfx->Game_Play, 1);
}

void SoundController::PlayMusic(const AssetName& clip, float volume) {
    AudioSource* music = musicSource.get();
    if (!music) return;
    music->clip.name = clip.name;
    music->play();
    music->volume = volume;
}

void SoundController::PlayEfx(const AssetName& clip) {
    if (!Instance || clip.empty()) return;
    if (AudioSource* efx = Instance->efxSource.get()) efx->playOneShot(clip.name);
}

void SoundController::PlayButtonTap() {
    if (GameSfxController* sfx = GameSfxController::Instance) PlayEfx(sfx->fx_button_tap);
}

}  // namespace gunline
