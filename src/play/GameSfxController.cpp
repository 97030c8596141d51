#include "play/GameSfxController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(GameSfxController);

void GameSfxController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, fx_button_tap);
    GUNLINE_FIELD(f, fx_coin_pick);
    GUNLINE_FIELD(f, fx_rock);
    GUNLINE_FIELD(f, fx_createbox);
    GUNLINE_FIELD(f, fx_game_win);
    GUNLINE_FIELD(f, SfxGun);
    GUNLINE_FIELD(f, Main_Menu);
    GUNLINE_FIELD(f, Game_Play);
}

void GameSfxController::Awake() { Instance = this; }

void GameSfxController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

SoundClip GameSfxController::GunShot(int idBullet) const {
    if (idBullet < 1 || idBullet > static_cast<int>(SfxGun.size())) return {};
    return SfxGun[idBullet - 1];
}

}  // namespace gunline
