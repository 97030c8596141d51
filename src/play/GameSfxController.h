#pragma once
// GameSfxController: the sound clips that game code plays, chosen in each scene. The one of the
// scene loaded last is the Instance.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

using SoundClip = AssetField<AssetKind::Sound>;

class GameSfxController : public Behaviour {
    GUNLINE_COMPONENT(GameSfxController)
  public:
    static inline GameSfxController* Instance = nullptr;

    SoundClip fx_button_tap{"fx_button_tap"};  ///< every button handler
    SoundClip fx_coin_pick{"fx_coin_pick"};    ///< a coin or copper picked up
    SoundClip fx_rock{"fx_rock"};              ///< a rock hit
    SoundClip fx_createbox{"fx_createbox"};    ///< a box hit
    SoundClip fx_game_win{"fx_game_win"};      ///< a level-end checkpoint reached
    /// One shot per weapon, index = weapon number − 1.
    std::vector<SoundClip> SfxGun{{"fx_gun01"}, {"fx_gun02"}, {"fx_gun03"}, {"fx_gun04"},
                                  {"fx_gun05"}, {"fx_gun06"}, {"fx_gun07"}};
    SoundClip Main_Menu{"Main_Menu"};  ///< music of the menu scene
    SoundClip Game_Play{"Game_Play"};  ///< music of gameplay (the first zone's)
    /// Gameplay music per zone of 15 levels; Game_Play where the list has no entry.
    std::vector<SoundClip> ZoneMusic{{"Game_Play"}, {"Game_Play_Zone2"}, {"Game_Play_Zone3"}};
    /// Music this scene starts with (crossfaded from what plays); empty: the scene's own code
    /// chooses (gameplay chooses by zone).
    SoundClip SceneMusic;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The shot of weapon number `idBullet` (1…7); empty outside the table.
    SoundClip GunShot(int idBullet) const;
    /// The gameplay music of level `idLevel`'s zone.
    SoundClip GameplayMusic(int idLevel) const;
};

}  // namespace gunline
