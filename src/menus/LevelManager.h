#pragma once
// LevelManager: the level-select screen of the menu scene. A difficulty dropdown whose harder
// entries stay locked until the one before is finished; four zone buttons with the hero's
// marker on the current zone (the fourth always locked); each zone's grid of level buttons,
// where every reached level is open and the current one spins; and the checkpoint popup of a
// chosen level: zone, stage and level, its three missions with the stored results, the hero's
// lives and weapon, and buttons to step to the previous or next reached level, to play it, or
// to start the difficulty over.
//
// It also owns the game-wide table of the three mission texts of every level, which the
// gameplay scene shows too.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Dropdown;
class Text;

class LevelManager : public Behaviour {
    GUNLINE_COMPONENT(LevelManager)
  public:
    static constexpr int LevelCount = 45;
    static constexpr int MissionSlots = 3;
    static constexpr int LevelsPerStage = 15;
    static constexpr int LoadingScene = 3;  ///< build index
    static constexpr int CutScene = 4;      ///< build index
    using MissionTexts = std::array<std::array<std::string, MissionSlots>, LevelCount>;

    static constexpr float PopupTime = 0.5f;       ///< s for the checkpoint popup to grow or shrink
    static constexpr float NoticeTime = 0.3f;      ///< s for the lock message
    static constexpr float SpinTime = 5;           ///< s per turn of the current level's button
    static constexpr float PulseTime = 0.5f;       ///< s each way of the decorations' pulse
    static constexpr float FillTextRise = 0.1f;    ///< world units the text backing bobs up
    static constexpr float WatchGlowScale = 1.5f;  ///< the button glow's largest scale
    static constexpr float MarkerDrop = 0.5f;  ///< world units the hero marker sits below its zone
    static constexpr float UnitPixels = 72;    ///< canvas pixels per world unit (720 px = 10 units)

    static inline const std::string NormalLocked =
        "You need complete all level in Easy to unlock Normal.";
    static inline const std::string HardLocked =
        "You need complete all level in Normal to unlock Hard.";

    static inline LevelManager* Instance = nullptr;
    /// Row = level − 1, column = mission slot − 1; shown as they stand (trailing spaces too).
    static const MissionTexts textLevel;
    /// Level-in-stage of the shown level.
    static inline float LevelOfStage = 0;

    /// The texts of level `idLevel`, its row clamped to the table.
    static const std::array<std::string, MissionSlots>& MissionTextsOf(int idLevel);
    /// The stored progress of difficulty d: 0 when absent, at most the last level.
    static int Progress(int difficulty);

    // --- set in the scene -------------------------------------------------------------------
    Ref<Dropdown> dropdownLevel;                 ///< 0 Easy, 1 Normal, 2 Hard
    std::vector<Ref<SceneObject>> lockobject;    ///< 0 over Normal, 1 over Hard
    Ref<SceneObject> popupNotiLevel;             ///< the locked-difficulty message
    Ref<Text> notiReward;                        ///< its text
    std::vector<Ref<SceneObject>> level_unlock;  ///< entry i: the open button of level i + 1
    std::vector<Ref<SceneObject>>
        level_active;                     ///< entry i: the current-level button of level i + 1
    std::vector<Ref<SceneObject>> stage;  ///< the zone buttons
    std::vector<AssetField<AssetKind::Sprite>> ActiveBtn, UnActiveBtn;  ///< zone button looks
    std::vector<Ref<SceneObject>> LockStage;  ///< a lock mark per zone button
    Ref<SceneObject> player;                  ///< the hero marker on the current zone
    AssetField<AssetKind::Sound> StageBtn;    ///< click cue of the zone buttons
    std::vector<Ref<SceneObject>> ListZone;   ///< a panel per zone
    Ref<Text> NameZone, NameZoneDetail, NumStageTxt, NumLevelTxt, StageID, LevelID;
    Ref<SceneObject> CheckpointPopup;
    Ref<SceneObject> BackButtonSelect, NextButtonSelect;
    std::vector<Ref<SceneObject>> completeLogo;       ///< a completion mark per mission slot
    std::vector<Ref<SceneObject>> ListCurrentHP;      ///< life icons
    std::vector<Ref<SceneObject>> ListCurrentWeapon;  ///< an icon per weapon index
    std::vector<Ref<SceneObject>> HiddenGameObject;   ///< what HiddenObject / ActiveObject switch
    Ref<SceneObject> bgFillText, bgBtnWatchVideo;     ///< decorations that pulse

    // --- run-time -----------------------------------------------------------------------------
    std::vector<std::string> ListNameZone;
    Ref<Text> textLevel1, textLevel2, textLevel3;  ///< the popup's mission texts
    int indexStage = 0;
    float floatStage = 0;
    float numIndex = 0;
    int numStage = 1;  ///< stage of the shown level
    int indexNameZone = 0;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    void CheckDropdownValue();
    void CheckLevelAndStage();
    void CheckLevelUnlocked();
    void CheckStage();
    void CheckDetailZone(int indexZone);
    void CheckMissionLevel(int idLevel);
    void CheckCurrentLife(int numCurrentHP);
    void CheckCurrentGun(int numCurrentGun);
    void AddIndexLevel(int idLevel);
    void NextTap();
    void SetTapData();
    void SetDataForCheckPoinPopup();
    void HiddenSelectBtn();

    // Buttons.
    void BackBtnSelect();
    void NextBtnSelect();
    void OnClickStageBtn(int idStage);
    void OnClickContinueBtn();
    void OnClickRestart();
    void OnClickBackBtn();
    void OnClickYes();
    /// The back key on the screen itself: the quit confirmation, as the menu's quit button.
    void AskToQuit();
    void HiddenObject();
    void ActiveObject();

    /// Levels whose open button is shown, and the popup's mission texts (for the state dump).
    std::vector<int> ShownLevels() const;
    bool IsPopupOpen() const;

  private:
    void ApplyDifficulty(int difficulty);
    void OpenLockMessage(const std::string& text);
    void AddEventForButtonLevel();
    void StartEffect();
    bool startedUp_ = false;
};

}  // namespace gunline
