/*
 * Runs the hero: input, movement, weapons, contacts, loss of life, and the boss-warning and camera
 * effects. Update is the hub: past its checks for a dead or locked hero it reads keys and weapon
 * choice, handles auto-fire and the cooldown dial, picks the animation and moves the body.
 * Equipping goes through SetBulletForCharacter, which turns the shared weapon number IDBullet
 * (from 1) into IDGun (from 0), timeAmt and PlayerDame; CharacterShoot then fires by IDGun.
 * NextFire is the one clock behind tapped, held and automatic fire.
 */
#include "player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "data/SaveInfoCharacter.h"
#include "menus/MissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/Controls.h"
#include "play/GameController.h"
#include "play/GameSfxController.h"
#include "play/Hero.h"
#include "play/ObjectPooler.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"
#include "player/Bullet5.h"
#include "player/FirerGunController.h"
#include "player/IDGun.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(PlayerController);

namespace {

constexpr float kFacingScale = 3;  // the hero's artwork is drawn at three times its size
constexpr float kShotgunFan[] = {-20, -10, 0, 10, 20};  // degrees, in firing order
constexpr float kShakeTime = 0.5f;                      // s
constexpr float kReviveDelay = 1.2f;                    // s from death to revive
constexpr float kMuzzleFlashLife = 0.17f;               // s

/// Cooldown field of weapon number 1…7, or null outside the table.
float* CoolDownOf(int weaponNumber) {
    // The table holds addresses, not values, so a cooldown changed during play takes effect the
    // next time the weapon is equipped. Its order must follow the weapon numbers.
    static float* const table[] = {
        &DataGameGlobal::MachineGunCoolDown, &DataGameGlobal::FlameThrowerCoolDown,
        &DataGameGlobal::RocketCoolDown,     &DataGameGlobal::ShotGunCoolDown,
        &DataGameGlobal::GrenadeCoolDown,    &DataGameGlobal::LaserCoolDown,
        &DataGameGlobal::EnergyCoolDown};
    return weaponNumber >= 1 && weaponNumber <= 7 ? table[weaponNumber - 1] : nullptr;
}

/// Pool tag of the weapons that fire one pooled projectile.
const char* SingleShotTag(int idGun) {
    if (idGun == IDGun::MachineGun) return "BulletMachine";
    if (idGun == IDGun::RocketLauncher) return "BulletSonicSound";
    if (idGun == IDGun::GrenadeLauncher) return "RadiateBullet";
    // Null sends CharacterShoot on to its branches for the flame, the shotgun, the laser and the
    // rocket.
    return nullptr;
}

// Gives null when the scene has no pooler, so callers have to test the result; a projectile that
// can't be had is simply not fired.
SceneObject* Pooled(std::string_view tag) {
    return ObjectPooler::SharedInstance ? ObjectPooler::SharedInstance->GetPooledObject(tag)
                                        : nullptr;
}

// Position and rotation are set before the object is switched on, because a projectile's OnEnable
// may build on them: MyRocketFull adds a half-turn to the rotation it finds. Without `turned` the
// rotation goes to 0, which also wipes what an earlier flight left.
void Launch(SceneObject& shot, Transform& muzzle, bool turned) {
    shot.transform().setPosition(muzzle.position());
    shot.transform().setRotationZ(turned ? muzzle.rotationZ() : 0);
    shot.setActive(true);
}

}  // namespace

void PlayerController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Beat);
    GUNLINE_FIELD(f, moveSpeed);
    GUNLINE_FIELD(f, JumpVelocity);
    GUNLINE_FIELD(f, CurrentLife);
    GUNLINE_FIELD(f, neverDie);
    GUNLINE_FIELD(f, SpeedBullet);
    GUNLINE_FIELD(f, CharacterAnim);
    GUNLINE_FIELD(f, CharacterList);
    GUNLINE_FIELD(f, LifePLayer);
    GUNLINE_FIELD(f, firePoint);
    GUNLINE_FIELD(f, ImageActive);
    GUNLINE_FIELD(f, ImageNotActive);
    GUNLINE_FIELD(f, left);
    GUNLINE_FIELD(f, right);
    GUNLINE_FIELD(f, jump);
    GUNLINE_FIELD(f, shoot);
    GUNLINE_FIELD(f, pause);
    GUNLINE_FIELD(f, autoFire);
    GUNLINE_FIELD(f, continuebtn);
    GUNLINE_FIELD(f, joyStick);
    GUNLINE_FIELD(f, joyStickSetting);
    GUNLINE_FIELD(f, fingerPoint);
    GUNLINE_FIELD(f, playerSkeleton);
    GUNLINE_FIELD(f, shieldSkeleton);
    GUNLINE_FIELD(f, warningBoss);
    GUNLINE_FIELD(f, gameOver);
    GUNLINE_FIELD(f, lockCamera);
    GUNLINE_FIELD(f, scoreOfPLayer);
    GUNLINE_FIELD(f, CharacterGold);
    GUNLINE_FIELD(f, screenshotPreview);
    GUNLINE_FIELD(f, firerGun);
    GUNLINE_FIELD(f, laserGun);
    GUNLINE_FIELD(f, effectShotgun);
    GUNLINE_FIELD(f, fillImgTimeCountDown);
    GUNLINE_FIELD(f, nameSkin);
    GUNLINE_FIELD(f, numEnemyKill);
    GUNLINE_FIELD(f, isNextLevel);
    GUNLINE_FIELD(f, isGrounded);
    GUNLINE_FIELD(f, isMove);
    GUNLINE_FIELD(f, isJump);
    GUNLINE_FIELD(f, isShoot);
    GUNLINE_FIELD(f, IsDie);
    GUNLINE_FIELD(f, PosCheckFightBoss);
    GUNLINE_FIELD(f, lastPos);
    GUNLINE_FIELD(f, isAtkBoss);
    GUNLINE_FIELD(f, isAtkBossDone);
    GUNLINE_FIELD(f, ListCurrentCheckPoints);
    GUNLINE_FIELD(f, isStopSmooth);
    GUNLINE_FIELD(f, numScore);
    GUNLINE_FIELD(f, OffSetMin);
    GUNLINE_FIELD(f, OffSetMax);
    GUNLINE_FIELD(f, slowdownFactor);
    GUNLINE_FIELD(f, slowDownLength);
    GUNLINE_FIELD(f, isBuy);
    GUNLINE_FIELD(f, spawnPoint);
    GUNLINE_FIELD(f, gameOverPopup);
    GUNLINE_FIELD(f, addNotipopup);
    GUNLINE_FIELD(f, missionComplete);
    GUNLINE_FIELD(f, ratePopup);
    GUNLINE_FIELD(f, UIComplete);
    GUNLINE_FIELD(f, IndexStageTxt);
    GUNLINE_FIELD(f, IndexLevelTxt);
    GUNLINE_FIELD(f, nameZoneMap);
    GUNLINE_FIELD(f, coinText);
    GUNLINE_FIELD(f, LevelNothanks);
    GUNLINE_FIELD(f, LevelDisLikes);
    GUNLINE_FIELD(f, rateUrl);
    GUNLINE_FIELD(f, rateMessageTxt);
    GUNLINE_FIELD(f, rateTitleTxt);
    GUNLINE_FIELD(f, rateDislikeTxt);
    GUNLINE_FIELD(f, rateNoThanksTxt);
    GUNLINE_FIELD(f, rateFiveStarTxt);
    GUNLINE_FIELD(f, Dame);
    GUNLINE_FIELD(f, PlayerDame);
    GUNLINE_FIELD(f, timeAmt);
    GUNLINE_FIELD(f, NextFire);
    GUNLINE_FIELD(f, isAutoFire);
    GUNLINE_FIELD(f, indexAutoFire);
    GUNLINE_FIELD(f, doCountDown);
    GUNLINE_FIELD(f, timeCountDown);
}

// --- creation and start-up ------------------------------------------------------------------

void PlayerController::Awake() {
    // The hero is registered twice, in Instance and for its scene; ForgetInstance undoes both.
    Instance = this;
    if ((heroScene_ = object().scene())) Hero::PutIn(*heroScene_, *this);
    FitOverlay(warningBoss.get());
    FitOverlay(gameOver.get());
    if (screenshotPreview)
        if (RectTransform* rect = screenshotPreview->object().getComponent<RectTransform>()) {
            OffSetMin = rect->offsetMin;
            OffSetMax = rect->offsetMax;
        }
}

void PlayerController::OnDestroy() {
    ForgetInstance();
}

PlayerController::~PlayerController() {
    ForgetInstance();
}

// OnDestroy and the destructor both come here, so a second call must do nothing: heroScene_ is
// nulled after use, and Instance is cleared only while it still points to this hero, so another
// hero that has taken it over keeps it.
void PlayerController::ForgetInstance() {
    if (heroScene_) Hero::TakeOut(*heroScene_, *this);
    heroScene_ = nullptr;
    if (Instance == this) Instance = nullptr;
}

// Two children of an overlay mark opposite corners of its artwork; scaling their distance on
// screen up to the screen's size makes the artwork cover it.
void PlayerController::FitOverlay(SkeletonAnimController* overlay) {
    if (!overlay) return;
    Transform& t = overlay->transform();
    if (t.childCount() < 2) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    Vec3 p0 = camera->worldToScreenPoint(t.child(0)->position());
    Vec3 p1 = camera->worldToScreenPoint(t.child(1)->position());
    // The floor of 0.01 avoids a division by zero when the two markers fall on the same column or
    // row. Markers 960 pixels apart on a screen 1920 wide double the x scale.
    float w = std::max(0.01f, std::fabs(p1.x - p0.x));
    float h = std::max(0.01f, std::fabs(p0.y - p1.y));
    Vec3 s = t.localScale();
    t.setLocalScale({s.x * static_cast<float>(Screen::width()) / w,
                     s.y * static_cast<float>(Screen::height()) / h, 1});
}

void PlayerController::Start() {
    setEnabled(true);
    numEnemyKill = 0;
    isNextLevel = isAtkBossDone = isAtkBoss = false;
    levelInPlay_ = DataGameGlobal::IDLevel;
    moveSpeed = 1.8f;
    ActiveButton();
    CheckIDCharacter();
    indexAutoFire = 0;
    rigidBody = object().getComponent<RigidBody>();
    spawnPoint = transform().position();
    // Rebuilt from empty so that a second Start does not append to it. The list is indexed by
    // IDGun: entry 0 is "gun01", the skin of weapon number 1. It has to be filled before
    // TakeOwnWeapon, since SetSkin ignores an index outside the list.
    nameSkin.clear();
    for (int i = 1; i <= IDGun::Count; ++i) nameSkin.push_back("gun0" + std::to_string(i));
    GetDameForCharacter();
    TakeOwnWeapon();
    trace("hero_ready")
        .add("IDCharacter", DataGameGlobal::IDCharacter)
        .add("IDBullet", DataGameGlobal::IDBullet);
}

// Each hero starts with its own weapon, whatever the level armed before the hero woke: the
// weapon number, index, firing set-up, skin, the weapon a revive re-equips and the
// default-weapon button all follow it, so that nothing counts as a switch yet.
void PlayerController::TakeOwnWeapon() {
    int hero = DataGameGlobal::IDCharacter;
    // Hero 0 gets weapon 1, hero 1 weapon 2 and so on. A hero number out of range leaves IDBullet
    // as it was.
    if (hero >= 0 && hero < DataGameGlobal::HeroCount) DataGameGlobal::IDBullet = hero + 1;
    int own = DataGameGlobal::IDBullet;
    // A number without a cooldown entry can't be equipped, so the default weapon, the skin and the
    // button stay unchanged.
    if (!CoolDownOf(own)) return;
    if (Dame.empty()) GetDameForCharacter();  // asked before Start
    dafaultWeapon = own;
    SetBulletForCharacter();
    SetSkin(DataGameGlobal::IDGun);
    if (GameController::Instance) GameController::Instance->ShowDefaultGun(DataGameGlobal::IDGun);
}

void PlayerController::CheckIDCharacter() {
    int i = DataGameGlobal::IDCharacter;
    if (i >= 0 && i < DataGameGlobal::HeroCount && CharacterAnim &&
        static_cast<size_t>(i) < CharacterList.size()) {
        CharacterAnim->clearState();
        // The name goes in before initialize(true), which rebuilds the skeleton from it.
        CharacterAnim->skeletonName = CharacterList[static_cast<size_t>(i)];
        CharacterAnim->initialize(true);
        DataGameGlobal::IDBullet = i + 1;
    } else if (i >= 0 && i < DataGameGlobal::HeroCount) {
        // There is no artwork to swap in this case, but the weapon number still has to follow the
        // hero.
        DataGameGlobal::IDBullet = i + 1;
    }
    Prefs::current().setInt(DataGameGlobal::KeyIDCharacter, DataGameGlobal::IDCharacter);
    Prefs::current().save();
}

void PlayerController::SetSkin(int idGun) {
    // Before Start has filled nameSkin every index is out of range, so an early call changes
    // nothing.
    if (idGun < 0 || static_cast<size_t>(idGun) >= nameSkin.size()) return;
    // CharacterAnim is used only when no playerSkeleton is assigned; a playerSkeleton without a
    // SkeletonAnimation leaves the skin alone.
    SkeletonAnimation* anim = playerSkeleton
                                  ? playerSkeleton->object().getComponent<SkeletonAnimation>()
                                  : CharacterAnim.get();
    if (anim) anim->setSkin(nameSkin[static_cast<size_t>(idGun)]);
}

// --- each frame -------------------------------------------------------------------------------

void PlayerController::Update() {
    // Death stops everything below, the mission clock included. A hero whose controls are locked
    // still gets the clock and the weapon check, while a finished level stops the clock, the input
    // and the movement.
    if (IsDie) return;
    if (!isNextLevel) MissionManager::TimeClear += gameClock().deltaTime();
    CheckSwitchWeapon();
    // A revived hero takes no input until its controls are given back.
    if (controlsLocked_) return;
    if (!isNextLevel) {
        UpdateKeyButton();
        SetBtnForSelectBullet();
        UpdateStatusAutoFire();
        UpdateStatusTimeCountDown();
        if (playerSkeleton) {
            // A jump wins over running and running over firing, so a hero who shoots on the run
            // shows "move". Moving while not grounded gives null, which leaves the current
            // animation playing.
            const char* anim = isJump    ? "jump_X3"
                               : isMove  ? (isGrounded ? "move" : nullptr)
                               : isShoot ? "fire"
                                         : "idle";
            if (anim) playerSkeleton->PlayAnim(anim, true, false, 0, {});
        }
    }
    if (!isNextLevel) {
        // An assigned joystick replaces the input axis; the two are not added together.
        float h = joyStickSetting ? joyStickSetting->horizontal() : Input::get().axis();
        StartMoving(h);
    }
}

void PlayerController::StartMoving(float h) {
    // A partial push counts as a full one: 0.2 becomes 1 and -0.4 becomes -1, so a light touch of
    // the stick runs at full speed. Values beyond that range reach CharacterMove as they are,
    // without changing the facing.
    if (h > 0 && h <= 1)
        h = 1;
    else if (h < 0 && h >= -1)
        h = -1;
    if (h == 1 || h == -1) {
        bool facingRight = h > 0;
        DataGameGlobal::IsRight = isRight = facingRight;
        SetButtonImage(facingRight ? right.get() : left.get(), ImageActive, 0);
        // Id 1 releases the left button and id 2 the right, so turning round clears the button of
        // the old direction.
        ChangeImage(facingRight ? 1 : 2);
        // The sign of the x scale mirrors the hero, and CharacterShoot reads the same sign to tell
        // which way shots go. Anything else that sets this scale has to keep the sign.
        transform().setLocalScale({kFacingScale * h, kFacingScale, 1});
        isMove = true;
        CharacterMove(h);
    } else if (h == 0) {
        isMove = false;
        ChangeImage(1);
        ChangeImage(2);
        CharacterMove(0);
    } else {
        CharacterMove(h);
    }
}

void PlayerController::CharacterMove(float speed) {
    if (!rigidBody) return;
    // The vertical speed is passed through, so running does not disturb a jump or a fall. With
    // moveSpeed 1.8, Beat 2 and speed -1 the hero runs left at 3.6 units/s.
    rigidBody->setVelocity({moveSpeed * static_cast<float>(Beat) * speed, rigidBody->velocity().y});
}

void PlayerController::CharacterJump() {
    // isJump stays set until a contact with ground, a box or a rock, or a death, clears it; that
    // is what refuses a second jump in the air.
    if (IsDie || isJump) return;
    SetButtonImage(jump.get(), ImageActive, 1);
    if (!isGrounded) return;
    isJump = true;
    // Called from UpdateKeyButton, the zero x speed is short-lived: StartMoving sets it again
    // later in the same Update.
    if (rigidBody) rigidBody->setVelocity({0, JumpVelocity});
    SoundController::PlayButtonTap();
}

// Keys, the gamepad and the on-screen buttons all hold the same named controls.
void PlayerController::UpdateKeyButton() {
    Input& in = Input::get();
    if (in.controlUp(Control::Right)) ChangeImage(2);
    if (in.controlUp(Control::Left)) ChangeImage(1);
    if (in.controlDown(Control::Jump)) CharacterJump();
    if (in.controlUp(Control::Jump)) ChangeImage(3);
    // A press fires once the weapon is ready, and held the fire control goes on firing at the
    // weapon's cooldown, on the same clock as auto-fire (which spaces its own shots): tapping
    // never out-fires holding.
    bool wantsFire = in.controlDown(Control::Shoot) || (in.control(Control::Shoot) && !isAutoFire);
    bool fireNow = wantsFire && gameClock().time() > NextFire;
    if (fireNow && GameSfxController::Instance) {
        // With timeAmt 0.25, a shot at 10 s holds back the next one, tapped, held or automatic,
        // until the clock has passed 10.25.
        NextFire = static_cast<float>(gameClock().time()) + timeAmt;
        auto& clips = GameSfxController::Instance->SfxGun;
        size_t k = static_cast<size_t>(
            std::clamp(DataGameGlobal::IDBullet - 1, 0, static_cast<int>(clips.size()) - 1));
        CharacterShoot(clips.empty() ? std::string_view{} : std::string_view(clips[k].name));
    }
    if (in.controlUp(Control::Shoot)) {
        ChangeImage(4);
        // The flame burns while the fire control is held, unless auto-fire keeps it going.
        if (!isAutoFire) StopFlameThrower();
    }
    if (in.controlDown(Control::AutoFire)) OnClickAutoFire();
}

// The index picks the look in either sprite list: 0 for left and right, 1 for jump, 2 for fire, 3
// for auto-fire. A missing button, a short list or an empty entry leaves the picture as it is, so
// a scene may leave these unassigned.
void PlayerController::SetButtonImage(Button* button,
                                      const std::vector<AssetField<AssetKind::Sprite>>& looks,
                                      size_t index) {
    if (!button || index >= looks.size() || looks[index].empty()) return;
    if (Image* image = button->object().getComponent<Image>()) image->setSprite(looks[index].name);
}

// Puts back the released look of a button: 1 left, 2 right, 3 jump, 4 fire. Id 4 also ends the
// shooting state, so it is more than a change of picture.
void PlayerController::ChangeImage(int id) {
    switch (id) {
        case 1:
            SetButtonImage(left.get(), ImageNotActive, 0);
            break;
        case 2:
            SetButtonImage(right.get(), ImageNotActive, 0);
            break;
        case 3:
            SetButtonImage(jump.get(), ImageNotActive, 1);
            break;
        case 4:
            SetButtonImage(shoot.get(), ImageNotActive, 2);
            DataGameGlobal::DoCharacterShoot = false;
            isShoot = false;
            break;
        default:
            break;
    }
}

void PlayerController::ActiveButton() {
    for (Button* b : {right.get(), left.get(), jump.get(), shoot.get()})
        if (b) {
            b->setInteractable(true);
            if (Image* image = b->object().getComponent<Image>()) image->raycastTarget = true;
        }
}

void PlayerController::UnActiveButton() {
    for (Button* b : {right.get(), left.get(), jump.get(), shoot.get()})
        if (b) {
            b->setInteractable(false);
            // With raycastTarget off, the picture no longer catches touches either, so both
            // settings have to be restored together in ActiveButton.
            if (Image* image = b->object().getComponent<Image>()) image->raycastTarget = false;
        }
}

// --- contacts -----------------------------------------------------------------------------------

void PlayerController::OnCollisionEnter(const Collision& c) {
    if (!c.object) return;
    SceneObject& other = *c.object;
    if (other.compareTag(tag::Ground) || other.compareTag(tag::Box) ||
        other.compareTag(tag::Rock)) {
        // The landing animation belongs to a jump alone; touching a box while running must not
        // interrupt the run. isJump is therefore tested before it is cleared below.
        if (isJump && !isNextLevel && playerSkeleton)
            playerSkeleton->PlayAnim("landing", false, false, 0,
                                     AnimCallback(this, &PlayerController::landingCallback));
        isGrounded = true;
        isJump = false;
    }
    if (other.compareTag(tag::BulletEnemy)) {
        // On any other layer, such as NoDie, the bullet neither hurts the hero nor is removed
        // here.
        if (object().layer() == layer::Player) {
            engine().destroy(other);
            CharacterDie();
        }
    } else if (other.compareTag(tag::DeadLine)) {
        // Falling out of the map kills even through the shield.
        setHeroLayer(layer::Player);
        // The layer has to be changed first, because CharacterDie returns at once for a hero on
        // NoDie.
        CharacterDie();
    } else if (other.compareTag(tag::NextLevel)) {
        DoneLevel();
    }
}

void PlayerController::landingCallback(TrackEntry&) {
    if (playerSkeleton) playerSkeleton->PlayAnim("idle", true, false, 0, {});
}

// --- life and death
// -------------------------------------------------------------------------------

bool PlayerController::onNoDieLayer() const {
    return object().layer() == layer::NoDie;
}

void PlayerController::setHeroLayer(int l) {
    // fingerPoint moves with the hero so that both stay on the same layer; onNoDieLayer looks at
    // the hero alone.
    object().setLayer(l);
    if (fingerPoint) fingerPoint->setLayer(l);
}

void PlayerController::CharacterDie() {
    if (IsDie || onNoDieLayer()) return;
    // Going to NoDie first blocks a second call from another contact while this one is still under
    // way, as IsDie is set only at the end.
    setHeroLayer(layer::NoDie);
    isMove = isShoot = isJump = false;
    if (rigidBody) {
        rigidBody->setVelocity({0, 0});
        // A kinematic body is not moved by gravity or pushes, so the hero stays where the death
        // happened.
        rigidBody->setKinematic(true);
    }
    // Before IsDie: the animation controller ignores a dead hero.
    if (playerSkeleton) playerSkeleton->PlayAnim("dead", false, false, 0, {});
    TakeDame(1);
    stopAllGun();
    CharacterMove(0);
    for (Button* b : {left.get(), right.get(), jump.get()})
        if (b) b->setInteractable(false);
    if (joyStick) joyStick->setActive(false);
    // During a boss fight the stored position becomes the arena entry recorded by
    // markBossArenaEntry, moved one unit to the right: an entry at x 50 gives 51.
    if (isAtkBoss) lastPos = PosCheckFightBoss + Vec3{1, 0, 0};
    // TakeDame has already lowered the count, so 0 here means that the last life has just gone.
    // That path stops any camera shake and shows the preview in slow motion, and no revive is
    // scheduled.
    if (CurrentLife <= 0) {
        CurrentLife = 0;
        if (pause) pause->setInteractable(false);
        shakeCamera(0);
        if (screenshotPreview) screenshotPreview->object().setActive(true);
        slowMotionEffect();
    } else {
        // With lives left, the revive routine starts after 1.2 s, which leaves the "dead"
        // animation time to be seen.
        invoke([this] { startRoutine(WaitRevive()); }, kReviveDelay);
    }
    IsDie = true;
}

// Icons are numbered from 0, so going from 3 lives to 2 hides icon 2. One call hides one icon,
// which matches the amount of 1 that CharacterDie passes. A negative amount counts as 0.
void PlayerController::TakeDame(int amount) {
    if (CurrentLife > 0) {
        size_t icon = static_cast<size_t>(CurrentLife - 1);
        if (icon < LifePLayer.size() && LifePLayer[icon]) LifePLayer[icon]->setActive(false);
        CurrentLife = std::max(0, CurrentLife - std::max(0, amount));
        trace("life_lost").add("CurrentLife", CurrentLife);
    }
    // A count below 0 would be kept across runs and mend itself nowhere.
    CurrentLife = std::max(0, CurrentLife);
    // Written even when no life was taken, so that a count raised to 0 above also reaches the
    // store.
    Prefs::current().setInt(DataGameGlobal::CurrentLife, CurrentLife);
    Prefs::current().save();
}

// --- boss fight, camera, coins
// ----------------------------------------------------------------------

void PlayerController::playWarningEffect(std::function<void()> callback) {
    // Set before the overlay is looked at, since a death from now on must use the arena entry even
    // in a scene without the warning.
    isAtkBoss = true;
    // Without the overlay there is nothing to wait for: the arena goes on at once.
    if (!warningBoss) {
        if (callback) callback();
        return;
    }
    // The caller's function is moved into the animation's callback, because it has to outlive this
    // call.
    warningBoss->PlayAnim("animation", false, false, 0,
                          AnimCallback(std::function<void(TrackEntry&)>(
                              [callback = std::move(callback)](TrackEntry&) {
                                  if (callback) callback();
                              })));
}

// This form just plays the overlay: it does not mark the boss fight as begun and has nothing to
// call afterwards.
void PlayerController::playWarningEffect() {
    if (warningBoss) warningBoss->PlayAnim("animation", false, false, 0, {});
}

void PlayerController::shakeCamera() {
    shakeCamera(kShakeTime);
}

// The camera rail listens for "shakeCamera" with the shake time; 0 stops a shake.
void PlayerController::shakeCamera(float seconds) {
    if (SceneObject* camera = engine().findWithTag(tag::MainCamera))
        camera->sendMessage("shakeCamera", seconds);
}

// Opens the barrier now and has LockCamera close it 1.8 s later, which is the time the camera gets
// to pass. Without a barrier both steps are skipped.
void PlayerController::UnLockCamera() {
    if (!lockCamera) return;
    if (auto* box = lockCamera->getComponent<BoxCollider>()) box->setEnabled(false);
    LockCamera(1.8f);
}

void PlayerController::LockCamera(float waitTime) {
    // The delayed function keeps its own reference rather than the controller, and tests it when
    // it runs, since the barrier may be gone by then.
    Ref<SceneObject> lock = lockCamera;
    invoke(
        [lock] {
            if (lock)
                if (auto* box = lock->getComponent<BoxCollider>()) box->setEnabled(true);
        },
        waitTime);
}

void PlayerController::AddCoin() {
    ++numScore;
    if (scoreOfPLayer) scoreOfPLayer->text = std::to_string(numScore);
}

void PlayerController::coinFlash() {
    if (!CharacterGold) return;
    CharacterGold->object().setActive(true);
    CharacterGold->play("CharacterGold", 0);
}

void PlayerController::markBossArenaEntry() {
    PosCheckFightBoss = transform().position();
}

// --- weapons
// ---------------------------------------------------------------------------------------

void PlayerController::GetDameForCharacter() {
    SaveInfoCharacter::BuildLists();
    // Clamped because it indexes the list of keys: a hero number of -1 reads the values of hero 0.
    int hero = std::clamp(DataGameGlobal::IDCharacter, 0, DataGameGlobal::HeroCount - 1);
    std::vector<int> stored =
        PlayerPrefsX::GetIntArray(SaveInfoCharacter::CharacterIDDame[static_cast<size_t>(hero)]);
    // Six entries serve weapon numbers 1 to 6; number 7 takes EnergyDame in SetBulletForCharacter.
    // If four values are stored, entries 4 and 5 come from WeaponDame.
    Dame.assign(6, 0);
    for (size_t k = 0; k < Dame.size(); ++k)
        Dame[k] = k < stored.size() ? stored[k] : DataGameGlobal::WeaponDame(static_cast<int>(k));
}

// Equips the weapon that IDBullet names. Number 4 becomes IDGun 3 and takes the shotgun's cooldown
// and Dame[3], so GetDameForCharacter must have filled Dame before. An unknown number still stops
// the guns but leaves the rest of the set-up alone.
void PlayerController::SetBulletForCharacter() {
    stopAllGun();
    int k = DataGameGlobal::IDBullet;
    float* coolDown = CoolDownOf(k);
    if (!coolDown) return;
    DataGameGlobal::IDGun = k - 1;
    timeAmt = *coolDown;
    PlayerDame = k == 7 ? DataGameGlobal::EnergyDame : Dame[static_cast<size_t>(k - 1)];
    EmitWeaponChange();
}

void PlayerController::EmitWeaponChange() {
    // Equipping the same weapon again is not traced, so each entry stands for a real change.
    if (lastTracedWeapon_ == DataGameGlobal::IDBullet) return;
    lastTracedWeapon_ = DataGameGlobal::IDBullet;
    trace("weapon").add("IDBullet", DataGameGlobal::IDBullet);
}

void PlayerController::SelectGun(int idBullet) {
    stopAllGun();
    DataGameGlobal::IDBullet = idBullet;
    SetBulletForCharacter();
    // The skin comes last because IDGun gets its new value inside SetBulletForCharacter.
    SetSkin(DataGameGlobal::IDGun);
}

void PlayerController::CharacterShoot(std::string_view sfxFire) {
    if (IsDie) return;
    DataGameGlobal::DoCharacterShoot = true;
    if (!sfxFire.empty())
        SoundController::PlayEfx(AssetName{AssetKind::Sound, std::string(sfxFire)});
    isShoot = true;
    // Starts the cooldown dial from full. The dial is for show; whether the next shot may go is
    // decided by NextFire, which the callers set before coming here.
    timeCountDown = timeAmt;
    DataGameGlobal::SpeedBullet = SpeedBullet;
    doCountDown = true;
    DataGameGlobal::IsRedirectBullet = transform().localScale().x < 0;
    Transform* muzzle = firePoint.get();
    // Without a fire point, shots start from the hero's own position.
    if (!muzzle) muzzle = &transform();
    int idGun = DataGameGlobal::IDGun;
    trace("shot")
        .add("IDBullet", DataGameGlobal::IDBullet)
        .add("IDGun", idGun)
        .add("x", muzzle->position().x)
        .add("y", muzzle->position().y);
    if (const char* tag = SingleShotTag(idGun)) {
        if (SceneObject* shot = Pooled(tag)) Launch(*shot, *muzzle, false);
    } else if (idGun == IDGun::FlameThrower) {
        if (firerGun)
            if (auto* flame = firerGun->object().getComponent<FirerGunController>()) flame->fire();
    } else if (idGun == IDGun::ShotGun) {
        for (float a : kShotgunFan) {
            SceneObject* pellet = Pooled("Bullet5");
            if (!pellet) continue;
            // The direction is set before Launch switches the pellet on. Each angle becomes a unit
            // vector: -20 degrees gives about (0.94, -0.34) and 0 gives (1, 0). The facing is not
            // part of it; IsRedirectBullet was set above. If the pool runs short, the remaining
            // angles are still tried.
            if (auto* b = pellet->getComponent<Bullet5>())
                b->setDirect(std::cos(a * kDegToRad), std::sin(a * kDegToRad));
            Launch(*pellet, *muzzle, false);
        }
    } else if (idGun == IDGun::LaserCannon) {
        // Here the beam is just switched on; LaserController switches it off by itself after
        // timeDeActive seconds.
        if (laserGun) laserGun->object().setActive(true);
    } else {
        // Takes any gun index not matched above, which among the seven weapons is the energy
        // launcher. The rocket takes over the muzzle's rotation, where the other pooled shots
        // start at 0.
        if (SceneObject* rocket = Pooled("Rocket")) Launch(*rocket, *muzzle, true);
        // The flash comes from the pool and switches itself off; a scene without it in its pool
        // makes one for its life.
        if (SceneObject* flash = Pooled("EffectShotgun"))
            Launch(*flash, *muzzle, true);
        else if (const Template* t = Templates::get(effectShotgun))
            engine().destroy(t->instantiate(muzzle->position(), muzzle->rotationZ()),
                             kMuzzleFlashLife);
        SetButtonImage(shoot.get(), ImageActive, 2);
    }
}

void PlayerController::UpdateStatusAutoFire() {
    // Once the boss is beaten, auto-fire neither shoots nor reacts to its button.
    if (isAtkBossDone) return;
    // Tested before the button's clicks are handled below, so switching auto-fire on brings its
    // first shot on the next frame at the earliest.
    if (isAutoFire && gameClock().time() > NextFire) {
        NextFire = static_cast<float>(gameClock().time()) + timeAmt;
        std::string_view clip;
        if (GameSfxController::Instance) {
            auto& clips = GameSfxController::Instance->SfxGun;
            // An IDBullet of 0 turns into a huge unsigned index, which the range test rejects; the
            // shot is then fired without a sound.
            size_t k = static_cast<size_t>(DataGameGlobal::IDBullet - 1);
            if (k < clips.size()) clip = clips[k].name;
        }
        CharacterShoot(clip);
    }
    // indexAutoFire counts clicks: 1 means on, and the second click brings it to 2, which switches
    // auto-fire off and starts the count again at 0. The on branch runs every frame while the
    // count stays at 1.
    if (indexAutoFire == 1) {
        isAutoFire = true;
        SetButtonImage(autoFire.get(), ImageActive, 3);
    } else if (indexAutoFire >= 2) {
        isAutoFire = false;
        isShoot = false;
        indexAutoFire = 0;
        SetButtonImage(autoFire.get(), ImageNotActive, 3);
        if (firerGun)
            if (auto* flame = firerGun->object().getComponent<FirerGunController>())
                flame->stopFirer();
    }
}

void PlayerController::OnClickAutoFire() {
    // Clicks are merely counted here; UpdateStatusAutoFire acts on the count in Update.
    if (DoAutoFire) ++indexAutoFire;
}

void PlayerController::StopFlameThrower() {
    if (firerGun)
        if (auto* flame = firerGun->object().getComponent<FirerGunController>()) flame->stopFirer();
}

void PlayerController::stopAllGun() {
    isShoot = false;
    isAutoFire = false;
    // Set to 2 rather than 0 so that the next UpdateStatusAutoFire goes through its off branch,
    // which restores the button's look and resets the count. Changing weapons therefore ends
    // auto-fire, and the player has to switch it on again.
    indexAutoFire = 2;
    if (firerGun)
        if (auto* flame = firerGun->object().getComponent<FirerGunController>()) flame->stopFirer();
    if (laserGun) laserGun->object().setActive(false);
}

void PlayerController::CheckSwitchWeapon() {
    // Going back to the first weapon does not clear the flag: one frame with another weapon is
    // enough to count as a switch.
    if (DataGameGlobal::IDBullet != dafaultWeapon) MissionManager::SwitchWeapon = true;
}

void PlayerController::UpdateStatusTimeCountDown() {
    TimeShootCountDown();
}

// Runs the dial after a shot. With timeAmt 2 and 0.5 s left the fill is a quarter. When the time
// is used up, one frame clears doCountDown and the next hides the dial and refills the counter.
// The test of timeAmt guards the division.
void PlayerController::TimeShootCountDown() {
    if (doCountDown) {
        if (fillImgTimeCountDown) fillImgTimeCountDown->object().setActive(true);
        if (timeCountDown > 0) {
            timeCountDown -= gameClock().deltaTime();
            if (fillImgTimeCountDown && timeAmt > 0)
                fillImgTimeCountDown->setFillAmount(timeCountDown / timeAmt);
        } else {
            doCountDown = false;
        }
    } else {
        if (fillImgTimeCountDown) fillImgTimeCountDown->object().setActive(false);
        timeCountDown = timeAmt;
    }
}

// Only 1…7: a higher number would pick a skin and a shot sound past the seven weapons.
void PlayerController::SetBtnForSelectBullet() {
    Input& in = Input::get();
    for (int k = 1; k <= IDGun::Count; ++k)
        if (in.getKeyDown(std::to_string(k))) {
            DataGameGlobal::IDBullet = k;
            // As in SelectGun, IDBullet is set before this call and the skin after it, because
            // IDGun is derived in between.
            SetBulletForCharacter();
            SetSkin(DataGameGlobal::IDGun);
        }
}

// --- revive, game over, completion
// -------------------------------------------------------------------

Vec3 PlayerController::RevivePoint() const {
    // Start fills spawnPoint with the hero's first position; neither lastPos nor the checkpoint
    // list is looked at here.
    return spawnPoint;
}

}  // namespace gunline
