#pragma once
// GameController: the one controller of the gameplay scene. It picks the level and has it built
// (LevelBuild: placeholders replaced by live actors, the level aligned with the screen), plays
// the stage intro and spawns the hero, keeps far-away level objects switched off, and serves
// the scene's buttons (bound in the scene as button messages of the same names).

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/FieldNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gunline {

class Hero;
class LevelGenerator;

using TemplateName = AssetField<AssetKind::Template>;
using SpriteName = AssetField<AssetKind::Sprite>;

class GameController : public Behaviour, public FieldUser {
    GUNLINE_COMPONENT(GameController)
  public:
    static inline GameController* Instance = nullptr;
    static inline float LevelOfStage = 0;  ///< place of the level in its stage, 1…15
    static inline int IDUpdateGun = 0;     ///< weapon number of the last weapon pickup
    /// A level that cannot be built ends the run (headless) instead of going back to the menu.
    static inline bool QuitOnLevelError = false;

    // --- tuning ------------------------------------------------------------------------
    float lockMargin = 0.8f;          ///< units between the screen's left edge and "Lock0"
    float panelRise = 21;             ///< units the intro panel sits above the screen's middle
    float panelTime = 1;              ///< seconds the panel takes to come down or go up
    float doorOpenTime = 1;           ///< seconds
    float doorCloseTime = 0.5f;       ///< seconds
    float door1Open = 2.5f;           ///< units right of the controller that door 1 opens to
    float door2Open = 2.0f;           ///< units left of the controller that door 2 opens to
    float stageTextTime = 1.5f;       ///< seconds the doors stay open
    float spawnTime = 2.3f;           ///< seconds of spawn animation before the hero can move
    float invulnerableTime = 2;       ///< seconds on "NoDie" after that
    float windowFirstWait = 0.1f;     ///< seconds before the activity window first looks
    float spawnRayLength = 100;       ///< units
    float completionHideTime = 0.5f;  ///< seconds

    // --- set in the scene ----------------------------------------------------------------
    std::vector<AssetField<AssetKind::Level>> ListLevel;  ///< entry n − 1 is level n
    std::vector<Ref<SceneObject>> BGStage;                ///< one background per five levels
    std::vector<SpriteName> listSprGun;                   ///< weapon icons by weapon index
    TemplateName iceshard, machine01, machine02, ground01, ground02, ground03, ground04, ground05,
        ground06, ground07, ground08, ground09, ground10, sniper, sniper01, sniper03, sniper04,
        unmove, weak, rock, box, nextLevel, elevator2, Bridge, bridge_decor_2, Trap03, Trap04,
        Trap05, Trap06, Trap07;
    Ref<SceneObject> spawn;  ///< marker with a skeleton that has "spawn"
    Ref<SceneObject> Player;
    Ref<SceneObject> StageBG, Door1, Door2, Light;
    Ref<Text> indexStageTxt, indexLevelTxt, textMission1, textMission2, textMission3, score,
        scoreGameOver;
    Ref<SceneObject> pausePopup, shopPopup, ListGunPopup;
    Ref<Transform> missionComplete;
    Ref<Image> backBtn;
    std::vector<SpriteName> ImageActive, ImageNotActive;
    Ref<SceneObject> volumeOnBtn, volumeOffBtn;
    Ref<Image> DefaultGun, UpdateGun;
    Ref<SceneObject> LockMap;
    Ref<Transform> posXMinMaskCamera, posXMaxMaskCamera;
    LayerMask layerMaskGround;

    // --- run time --------------------------------------------------------------------------
    Ref<SceneObject> CurrentLevel;
    std::vector<Ref<SceneObject>> listObject;
    std::vector<Ref<SceneObject>> listAllGameObject;
    std::vector<Ref<SceneObject>> enemyList;
    float offSetX = 0;
    int indexStage = 0;
    float floatStage = 0;
    float numIndex = 0;
    int indexBGStage = 0;
    Vec3 posSpawnDefault;
    Ref<Text> textLevel1, textLevel2, textLevel3;
    std::vector<Ref<SceneObject>> TotalList;
    int IndexActiveTrue = 0, IndexActiveFalse = 0;
    bool isPause = false;

    GameController();
    void describe(FieldVisitor& f) override;
    /// The weapon buttons show their icons from listSprGun.
    std::vector<std::string_view> requiredFields() const override { return {"listSprGun"}; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;
    void OnApplicationPause(bool paused) override { isPause = paused; }
    void OnApplicationFocus(bool focus) override { isPause = !focus; }

    // --- level build (LevelBuild does the work) ---------------------------------------------
    /// Chooses and builds the level; false (reported) when its map cannot be built.
    bool CheckLevel();
    /// The level the generator drew from colour images (a test map or a colour level).
    bool CheckGeneratedLevel(LevelGenerator& generator);
    /// Puts live templates in place of the placeholders among the group's direct children.
    void ChangePrefab(Transform& group);
    void CheckLevelAndStage();
    void CheckBGStage();
    void GetAllGameObjectCount(Transform& group);
    void GetGameObjectCount(Transform& root);
    Transform* getTile0() const;
    SceneObject* getCurrentBGStageActive() const;
    void GetCountEnemy();

    // --- weapons ----------------------------------------------------------------------------
    void OnClickSelectGun(int IDGun);
    /// The default-weapon button shows the icon of weapon index IDGun.
    void ShowDefaultGun(int IDGun);
    void AddImageUpdateGun(int CharacterGun);
    void AddImageDefaultGun();

    // --- intro and spawn --------------------------------------------------------------------
    void MoveStageTxt();
    Routine HiddenStageTxt(float waitTime);
    Routine ActivePlayer(float waitTime, bool activePlayer);
    Routine ChangeLayerPlayer(float waitTime);
    Routine CheckMaskEnemy(float waitTime);
    /// The marker under the hero's x on the ground, playing "spawn" (the level's end calls it).
    void SpawnPlayer();

    // --- buttons ----------------------------------------------------------------------------
    void OnClickPauseBtn();
    void OnClickContinueBtn();
    void OnClickShopPopupBtn();
    void OnClickBackBtn(float index);
    void OnClickRestartBtn();
    void OnClickNoBtn();
    void OnClickUprade();
    void OnClickContinue();
    void OnClickWatchVideo();
    void BackToMain();
    void OnClickVolumeOnBtn();
    void OnClickVolumeOffBtn();
    void CheckMusicOn(bool on);

    // --- segments (LevelGenerator) ------------------------------------------------------------
    /// TotalList = the level generator's eight segment parents `list1` … `list8`, in order,
    /// the units the segment triggers switch (IndexActiveTrue / IndexActiveFalse index it).
    /// Empty without a generator in the scene.
    void AddListToTotalList();
    /// Segment 1 on, the others off. A colour level starts so when it carries a segment trigger
    /// (CheckActiveTrue) to wake the next; one drawn without keeps every segment on.
    void HiddenListWhenStartGame();
    void ActiveList(const std::vector<Ref<SceneObject>>& list, bool active);
    void AddAllGameObject();
    /// The behaviour of the segment trigger that wakes the next segment (an objects/ class,
    /// named here as the colour table's templates carry it).
    static constexpr std::string_view kSegmentWake = "CheckActiveTrue";
    /// True when the generated level's triggers include one that wakes a segment.
    static bool WakesItsSegments(const LevelGenerator& generator);

    /// The hero `Player` carries, or null.
    Hero* hero() const;
    /// The level map file the run builds (the --level-file one when given).
    std::string levelFile() const;

  private:
    void failLevel(const std::string& message);
    void OpenDoors();
    void CloseDoors();
    void RaisePanel();
    void PlaceHero();
    /// The marker moved straight down onto the ground, if there is ground below it.
    void dropMarkerToGround();
    void setHeroLayer(int layer);
    float screenCentreY() const;
    void showPopup(SceneObject* popup);
    void playSpawn();

    bool built_ = false;
};

}  // namespace gunline
