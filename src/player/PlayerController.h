#pragma once
// PlayerController: the hero. Turns the joystick into running and facing, jumps, picks the
// skeleton's animation each frame, reacts to contacts by tag, keeps the lives and runs the
// hero's death; carries the weapon (selection, cooldown, auto-fire, the shots themselves).
// Everything that kills the hero calls CharacterDie(): there is no health bar, every lethal
// hit costs one life. While the hero is on layer "NoDie" lethal calls are ignored.
//
// Facing is the sign of the x scale of the hero's transform: (3, 3, 1) right, (−3, 3, 1) left.
// Projectiles and effects read it when they start.
//
// Revive, game over and level completion (WaitRevive, DoneLevel and their helpers) are the
// end-of-life half of the class; they are declared here so that every caller has one place.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/FieldNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "play/Hero.h"

namespace gunline {

class Animator;
class Button;
class Image;
class Joystick;
class RigidBody;
class SkeletonAnimController;
class SkeletonAnimation;
class Text;
class TrackEntry;
class Transform;

class Scene;

/// The rest of the game reaches the hero through Hero (play/Hero.h), which this implements.
class PlayerController : public Behaviour, public Hero, public FieldUser {
    GUNLINE_COMPONENT(PlayerController)
  public:
    // --- game-wide -------------------------------------------------------------------------
    /// The scene's own hero controller; every other part asks Hero::Find().
    static inline PlayerController* Instance = nullptr;
    /// The hero faces right; set by every horizontal input (the camera rail reads it).
    static inline bool isRight = true;
    /// Weapon number (1…7) chosen for the level; a revive returns to it.
    static inline int dafaultWeapon = 1;
    /// Auto-fire may be toggled (set when play begins).
    static inline bool DoAutoFire = false;

    // --- tuning ------------------------------------------------------------------------------
    int Beat = 5;             ///< speed multiplier
    float moveSpeed = 1.8f;   ///< units/s before Beat; run speed = moveSpeed × Beat
    float JumpVelocity = 17;  ///< units/s upward
    int CurrentLife = 5;      ///< lives left
    float neverDie = 5;       ///< s of invulnerability after a revive starts
    float SpeedBullet = 10;   ///< units/s handed to straight-flying projectiles

    // --- references set in the scene ----------------------------------------------------------
    Ref<SkeletonAnimation> CharacterAnim;
    std::vector<AssetField<AssetKind::Skeleton>> CharacterList;  ///< one skeleton per hero 0…5
    std::vector<Ref<SceneObject>> LifePLayer;                    ///< icon i shows while lives > i
    Ref<Transform> firePoint;  ///< muzzle of every hero projectile
    /// Button looks: 0 left/right, 1 jump, 2 shoot, 3 auto-fire.
    std::vector<AssetField<AssetKind::Sprite>> ImageActive;
    std::vector<AssetField<AssetKind::Sprite>> ImageNotActive;
    Ref<Button> left, right, jump, shoot, pause, autoFire, continuebtn;
    Ref<SceneObject> joyStick;
    Ref<Joystick> joyStickSetting;
    Ref<SceneObject> fingerPoint;  ///< child trigger, always on the hero's layer
    Ref<SkeletonAnimController> playerSkeleton, shieldSkeleton;
    Ref<SkeletonAnimController> warningBoss, gameOver;  ///< full-screen overlays
    Ref<SceneObject> lockCamera;                        ///< carries the camera-lock box collider
    Ref<Text> scoreOfPLayer;
    Ref<Animator> CharacterGold;  ///< coin-pick flash
    Ref<Image> screenshotPreview;
    Ref<Transform> firerGun;  ///< carries FirerGunController
    Ref<Transform> laserGun;  ///< carries LaserController; inactive when not firing
    AssetField<AssetKind::Template> effectShotgun;  ///< muzzle flash of weapon 7
    Ref<Image> fillImgTimeCountDown;                ///< cooldown gauge

    // --- run-time state -------------------------------------------------------------------------
    std::vector<std::string> nameSkin;  ///< skin per weapon index
    int numEnemyKill = 0;               ///< kills in this level (enemies add to it)
    bool isNextLevel = false;           ///< level complete: input and firing stop
    Ref<RigidBody> rigidBody;
    bool isGrounded = false;  ///< set on the first landing, never cleared
    bool isMove = false, isJump = false, isShoot = false;
    bool IsDie = false;
    Vec3 PosCheckFightBoss{};  ///< where the hero entered the boss arena
    Vec3 lastPos{};            ///< revive point inside a boss fight
    bool isAtkBoss = false, isAtkBossDone = false;
    std::vector<Vec3> ListCurrentCheckPoints;  ///< checkpoints reached
    bool isStopSmooth = false;                 ///< the camera rail stops following while true
    int numScore = 0;                          ///< coins picked in this level
    Vec2 OffSetMin{}, OffSetMax{};             ///< the preview's rectangle as laid out

    // weapons
    std::vector<int> Dame = std::vector<int>(6, 0);  ///< damage of weapons 1…6 for this hero
    int PlayerDame = 0;  ///< damage of the current weapon, read by targets at impact
    float timeAmt = 0;   ///< s, cooldown of the current weapon
    float NextFire = 0;  ///< game time auto-fire may shoot next
    bool isAutoFire = false;
    int indexAutoFire = 0;     ///< 0 idle, 1 turn auto-fire on, ≥ 2 turn it off
    bool doCountDown = false;  ///< the cooldown gauge runs
    float timeCountDown = 0;   ///< s left on the gauge

    ~PlayerController() override;
    void describe(FieldVisitor& f) override;
    /// The coin flash, the control buttons' looks and the camera lock.
    std::vector<std::string_view> requiredFields() const override {
        return {"CharacterGold", "ImageActive", "ImageNotActive", "lockCamera"};
    }

    // --- engine calls ------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& c) override;
    /// The popups' buttons, bound in the scene as button messages of the same names
    /// (OnClickBuyCurrentLife, OnClickYesBtn, OnRateMeButton, OnDislikeButton, OnNoThanks).
    void OnMessage(const Message& m) override;

    // --- life and death ---------------------------------------------------------------------
    /// Kills the hero once: costs a life, then revive or game over. Ignored while dead or on
    /// layer "NoDie".
    void CharacterDie() override;
    /// Removes lives (hides their icons) without starting a death; stores the result.
    void TakeDame(int amount) override;
    bool onNoDieLayer() const;
    /// Puts the hero and its finger point on a layer (layer::Player, layer::NoDie).
    void setHeroLayer(int layer);
    void setHeroLayer(std::string_view layerName) { setHeroLayer(layerIndex(layerName)); }

    // --- boss fight and camera ---------------------------------------------------------------
    void setAtkBoss() override { isAtkBoss = true; }
    void setAtkBossDone() override { isAtkBossDone = true; }
    /// Boss warning overlay, `callback` when it completes.
    void playWarningEffect(std::function<void()> callback) override;
    void playWarningEffect();
    /// Shakes the camera rail for 0.5 s.
    void shakeCamera() override;
    /// Shakes for `seconds`; 0 stops a shake.
    void shakeCamera(float seconds);
    void UnLockCamera();
    void LockCamera(float waitTime);
    void AddCoin() override;

    // --- what the rest of the game asks of the hero (Hero) -----------------------------------
    SceneObject* heroObject() override { return &object(); }
    bool isDead() const override { return IsDie; }
    int livesLeft() const override { return CurrentLife; }
    int weaponDamage() const override { return PlayerDame; }
    void setWeaponDamage(int amount) override { PlayerDame = amount; }
    Transform* muzzle() override { return firePoint.get(); }
    bool isMoving() const override { return isMove || isJump; }
    bool cameraFollows() const override { return !isStopSmooth; }
    void countKill() override { ++numEnemyKill; }
    void coinFlash() override;
    void addCheckPoint(Vec3 point) override { ListCurrentCheckPoints.push_back(point); }
    void markBossArenaEntry() override;
    int DefaultWeapon() const override { return dafaultWeapon; }
    void SetDefaultWeapon(int weaponNumber) override { dafaultWeapon = weaponNumber; }
    void SetAutoFire(bool on) override { DoAutoFire = on; }
    void SetGunSkin(int idGun) override { SetSkin(idGun); }
    void SetUpFiring() override { SetBulletForCharacter(); }
    /// Each hero starts with its own weapon, whatever the level armed before it woke.
    void TakeOwnWeapon() override;
    void StopFlameThrower() override;
    SceneObject* FingerPoint() const override { return fingerPoint.get(); }
    bool Shielded() const override { return shielded_; }

    // --- look
    // -------------------------------------------------------------------------------------
    /// Loads the chosen hero's skeleton and starting weapon (hero i carries weapon i + 1).
    void CheckIDCharacter();
    /// Shows the gun skin of weapon index `IDGun`.
    void SetSkin(int IDGun);

    // --- input --------------------------------------------------------------------------------
    void ActiveButton();
    void UnActiveButton();
    void PointerUpLeft() { ChangeImage(1); }
    void PointerUpRight() { ChangeImage(2); }
    /// Running and facing from a horizontal input −1…1 (any tilt runs at full speed).
    void StartMoving(float horizonalInput);
    void CharacterMove(float speed);
    void CharacterJump();
    /// Resets one button to its idle look (1 left, 2 right, 3 jump, 4 shoot).
    void ChangeImage(int IDImage);
    /// Keyboard and gamepad: D/A run, W jump, Space fire.
    void UpdateKeyButton();

    // --- weapons ------------------------------------------------------------------------------
    void GetDameForCharacter();
    /// Applies the current weapon number: index, cooldown, damage. Stops firing first.
    void SetBulletForCharacter();
    void SelectGun(int IDBullet);
    /// Fires one shot of the current weapon (no cooldown check: auto-fire spaces the shots).
    void CharacterShoot(std::string_view sfxFire);
    void UpdateStatusAutoFire();
    void OnClickAutoFire();
    void UpdateSelectedShoot(int index) { indexAutoFire = index; }
    void stopAllGun() override;
    void CheckSwitchWeapon();
    void UpdateStatusTimeCountDown();
    void TimeShootCountDown();
    /// Number keys 1…7 choose the weapon.
    void SetBtnForSelectBullet();

    // --- revive, game over, completion ---------------------------------------------------------
    static constexpr int kLifePrice = 200;  ///< coins for one more life at game over
    float slowdownFactor = 0.1f;            ///< time scale of the game-over slow motion
    float slowDownLength = 4.8f;            ///< real seconds of slow motion
    bool isBuy = false;                     ///< a bought life is being applied
    Vec3 spawnPoint{};                      ///< where the level put the hero
    Ref<SceneObject> gameOverPopup, addNotipopup, missionComplete, ratePopup;
    Ref<SkeletonAnimController> UIComplete;  ///< completion overlay
    Ref<Text> IndexStageTxt, IndexLevelTxt, nameZoneMap, coinText;
    /// Levels after which the rating prompt returns: for players who said "no thanks", and
    /// for those who disliked the game.
    std::vector<int> LevelNothanks{5, 10, 15, 20, 25, 30, 35, 40, 45};
    std::vector<int> LevelDisLikes{15, 30, 45};
    std::string rateUrl;  ///< store page opened by "rate me" (a setting; only http(s) opens)
    /// The rating popup's texts: message, title, and the labels of its three buttons.
    Ref<Text> rateMessageTxt, rateTitleTxt, rateDislikeTxt, rateNoThanksTxt, rateFiveStarTxt;

    /// Where a won level leads: the next level, whether the progress key is written, and
    /// whether "continue" stays usable.
    struct LevelAdvance {
        int IDLevel;
        bool storeProgress;
        bool continueEnabled;
    };
    static LevelAdvance AdvanceLevel(int idLevel, bool userSelectLevel, int storedProgress);
    static bool ShouldShowRate(int idLevel, bool rated, bool noThanks, bool dislike,
                               const std::vector<int>& noThanksLevels,
                               const std::vector<int>& dislikeLevels);

    /// After a death with lives left: back at the last checkpoint (or the spawn point before
    /// any) under the shield.
    Routine WaitRevive();
    Routine ActiveRigid(float waitTime);
    Routine ActiveBtn(float waitTime);
    /// The shield's time is up: lethal hits count again.
    void NeverDie();
    /// Lives used up: the game-over sequence.
    void slowMotionEffect();
    Routine SlowMotion();
    Routine TakeScreenshot();
    void OnClickBuyCurrentLife();
    void OnClickYesBtn();
    Routine ZoomingScreenShot();
    void BuyLifeComplete() override;
    void StartZooming();
    void ReloadScene();
    /// The level is won (the "NextLevel" exit or a beaten boss).
    void DoneLevel() override;
    void CompleteLevel();
    Routine ActiveMissionPopup(float waitTime);
    void PauseTime();
    void CheckStatusRate();
    void ShowRateGame();
    void OnRateMeButton();
    void OnDislikeButton();
    void OnNoThanks();

  private:
    /// Clears the game-wide pointers to this hero (destroyed, or freed without a destroy).
    void ForgetInstance();
    void FitOverlay(SkeletonAnimController* overlay);
    void SetButtonImage(Button* button, const std::vector<AssetField<AssetKind::Sprite>>& looks,
                        size_t index);
    void EmitWeaponChange();
    void landingCallback(TrackEntry& entry);
    Vec3 RevivePoint() const;
    /// The completion popup is up: the difficulty's progress moves on.
    void AdvanceProgress();

    Scene* heroScene_ = nullptr;  ///< where this hero is put in (Hero::PutIn)
    int lastTracedWeapon_ = 0;
    int levelInPlay_ = 0;      ///< the level number as the hero found it; the win moves on from it
    InvokeId neverDieCall_{};  ///< the pending end of the revive's shield
    bool shielded_ = false;    ///< a revive's shield is up
    bool controlsLocked_ = false;  ///< revived but the controls are not back yet
};

}  // namespace gunline
