/*
 * Holds a scene's sound choices and picks the clip for a weapon or a level. Awake publishes the
 * component as Instance, and Start hands SceneMusic to the SoundController if both are there.
 */
#include "play/GameSfxController.h"

#include <algorithm>

#include "play/SoundController.h"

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
    GUNLINE_FIELD(f, ZoneMusic);
    GUNLINE_FIELD(f, SceneMusic);
}

void GameSfxController::Awake() {
    Instance = this;
}

void GameSfxController::Start() {
    if (!SceneMusic.empty() && SoundController::Instance)
        SoundController::Instance->PlayMusic(SceneMusic, 1);
}

void GameSfxController::OnDestroy() {
    // The component of a newer scene may already have taken Instance and must keep it.
    if (Instance == this) Instance = nullptr;
}

SoundClip GameSfxController::GameplayMusic(int idLevel) const {
    constexpr int kLevelsPerZone = 15;
    // Levels count from 1: level 15 gives zone 0 and level 16 zone 1; anything below 1 counts as
    // level 1.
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
