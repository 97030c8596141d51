#include "play/GameSfxController.h"

#include <algorithm>

#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(GameSfxController);

void GameSfxController::describe(FieldVisitor& f) {
    f("fx_button_tap", fx_button_tap);
    f("fx_coin_pick", fx_coin_pick);
    f("fx_rock", fx_rock);
    f("fx_createbox", fx_createbox);
    f("fx_game_win", fx_game_win);
    f("SfxGun", SfxGun);
    f("Main_Menu", Main_Menu);
    f("Game_Play", Game_Play);
    f("ZoneMusic", ZoneMusic);
    f("SceneMusic", SceneMusic);
}

void GameSfxController::Awake() { Instance = this; }

void GameSfxController::Start() {
    if (!SceneMusic.empty() && SoundController::Instance) SoundController::Instance->PlayMusic(SceneMusic, 1);
}

void GameSfxController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

SoundClip GameSfxController::GameplayMusic(int idLevel) const {
    constexpr int kLevelsPerZone = 15;
    int zone = (std::max(idLevel, 1) - 1) / kLevelsPerZone;
    if (zone < static_cast<int>(ZoneMusic.size()) && !ZoneMusic[static_cast<size_t>(zone)].empty())
        return ZoneMusic[static_cast<size_t>(zone)];
    return Game_Play;
}

SoundClip GameSfxController::GunShot(int idBullet) const {
    if (idBullet < 1 || idBullet > static_cast<int>(SfxGun.size())) return {};
    return SfxGun[idBullet - 1];
}

}  // namespace gunline
