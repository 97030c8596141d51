// PlayerController, the end-of-life half: the revive at the last checkpoint under a shield,
// the game-over slow motion with its screenshot and the life bought for coins, and the level
// completion with its popup, the progress of the difficulty and the rating prompt.

#include <algorithm>
#include <utility>

#include "data/DataGameGlobal.h"
#include "data/RatingRecord.h"
#include "menus/MissionManager.h"
#include "objects/CoinPickup.h"
#include "offers/RateGamePopup.h"
#include "offers/XMLRate.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameController.h"
#include "play/SkeletonAnimController.h"
#include "play/SmoothPoint.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"
#include "player/PlayerController.h"

namespace gunline {

namespace {

constexpr float kCheckPointRise = 8;  ///< units a checkpoint's revive point sits above its crossing
constexpr float kPlaceDelay = 1.4f;   ///< s from the revive call to the body waking
constexpr float kShowDelay = 0.4f;    ///< s from waking to hero and shield showing
constexpr float kControlDelay = 0.7f;   ///< s from showing to the controls coming back
constexpr float kPopupDelay = 3.5f;     ///< s from the win to the completion popup
constexpr float kPopupGrowTime = 0.5f;  ///< s the completion popup takes to grow to full size
constexpr int kLastLevel = 45;

void show(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

void showPopup(SceneObject* o, bool on) {
    if (!o) return;
    o->setActive(on);
    if (on) trace("popup_shown").add("name", o->name());
}

}  // namespace

void PlayerController::OnMessage(const Message& m) {
    static constexpr MessageRow<PlayerController> kButtons[] = {
        {"OnClickBuyCurrentLife", &PlayerController::OnClickBuyCurrentLife},
        {"OnClickYesBtn", &PlayerController::OnClickYesBtn},
        {"OnRateMeButton", &PlayerController::OnRateMeButton},
        {"OnDislikeButton", &PlayerController::OnDislikeButton},
        {"OnNoThanks", &PlayerController::OnNoThanks},
    };
    answerMessage(*this, m, kButtons);
}

// --- decisions ------------------------------------------------------------------------------

PlayerController::LevelAdvance PlayerController::AdvanceLevel(int idLevel, bool userSelectLevel,
                                                              int storedProgress) {
    // A replay of an earlier level moves on without lowering the progress.
    if (userSelectLevel && idLevel < storedProgress) return {idLevel + 1, false, true};
    if (idLevel >= kLastLevel) return {idLevel, false, false};
    return {idLevel + 1, true, true};
}

bool PlayerController::ShouldShowRate(int idLevel, bool rated, bool noThanks, bool dislike,
                                      const std::vector<int>& noThanksLevels,
                                      const std::vector<int>& dislikeLevels) {
    auto in = [idLevel](const std::vector<int>& levels) {
        return std::find(levels.begin(), levels.end(), idLevel) != levels.end();
    };
    if (dislike) return in(dislikeLevels);
    if (noThanks) return in(noThanksLevels);
    if (rated) return false;
    return !noThanksLevels.empty() && idLevel == noThanksLevels.front();
}

// --- revive -----------------------------------------------------------------------------------

Routine PlayerController::WaitRevive() {
    DataGameGlobal::IDBullet = dafaultWeapon;
    SetBulletForCharacter();
    SetSkin(DataGameGlobal::IDGun);
    SetBulletForCharacter();

    // A checkpoint keeps a point 8 units above where it was crossed, so the hero drops in; the
    // camera goes to the crossing's height. Before any checkpoint the hero goes back to where
    // the level spawned it, and the camera to that height.
    Vec3 at;
    float cameraY = 0;
    if (isAtkBoss) {
        at = lastPos;
    } else if (!ListCurrentCheckPoints.empty()) {
        at = ListCurrentCheckPoints.back();
        cameraY = at.y - kCheckPointRise;
        isStopSmooth = true;
    } else {
        at = RevivePoint();
        cameraY = at.y;
        isStopSmooth = true;
    }
    transform().setPosition(at);
    if (!isAtkBoss && SmoothPoint::Instance) {
        Transform& cam = SmoothPoint::Instance->transform();
        cam.setPosition({at.x, cameraY, cam.position().z});
    }
    trace("revive").add("x", at.x).add("y", at.y);
    if (GameController::Instance) GameController::Instance->SpawnPlayer();

    if (playerSkeleton) show(&playerSkeleton->object(), false);
    if (shieldSkeleton) show(&shieldSkeleton->object(), false);

    controlsLocked_ = true;
    startRoutine(ActiveRigid(kPlaceDelay));
    // Each revive's shield lasts its full time: an earlier revive's end of shield still
    // pending would cut this one short.
    cancelInvoke(neverDieCall_);
    shielded_ = true;
    neverDieCall_ = invoke([this] { NeverDie(); }, neverDie);
    IsDie = false;
    co_return;
}

Routine PlayerController::ActiveRigid(float waitTime) {
    co_await wait(waitTime);
    if (rigidBody) {
        rigidBody->setKinematic(false);
        rigidBody->setDrag(0);
        rigidBody->setVelocity({0, 0});
    }
    // A body that falls again stands on what it lands on: the box a fall out of the map switched
    // off (DeathLine) is on again before the body wakes, however long the line keeps it off.
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(true);
    if (joyStickSetting) joyStickSetting->release();
    co_await wait(kShowDelay);
    if (shieldSkeleton) {
        show(&shieldSkeleton->object(), true);
        shieldSkeleton->PlayAnim("shield", true);
    }
    if (playerSkeleton) {
        show(&playerSkeleton->object(), true);
        playerSkeleton->PlayAnim("idle", true);
    }
    startRoutine(ActiveBtn(kControlDelay));
}

Routine PlayerController::ActiveBtn(float waitTime) {
    co_await wait(waitTime);
    for (Button* b : {left.get(), right.get(), jump.get()})
        if (b) b->setInteractable(true);
    show(joyStick.get(), true);
    isStopSmooth = false;
    controlsLocked_ = false;
}

void PlayerController::NeverDie() {
    shielded_ = false;
    neverDieCall_ = {};
    if (shieldSkeleton) show(&shieldSkeleton->object(), false);
    setHeroLayer(layer::Player);
}

// --- game over --------------------------------------------------------------------------------

void PlayerController::slowMotionEffect() {
    startRoutine(SlowMotion());
}

Routine PlayerController::SlowMotion() {
    trace("game_over");
    gameClock().setTimeScale(slowdownFactor);
    co_await waitRealtime(slowDownLength);
    gameClock().setTimeScale(1);
    startRoutine(TakeScreenshot());
    if (gameOver) {
        show(&gameOver->object(), true);
        gameOver->PlayAnim("game_over", false);
    }
}

Routine PlayerController::TakeScreenshot() {
    co_await endOfFrame();
    if (gameOver) show(&gameOver->object(), false);
    if (GameController::Instance) show(GameController::Instance->pausePopup.get(), false);
    // The picture is of the level as it was: taken before the popup (and its preview) show.
    if (Renderer* renderer = Renderer::current(); renderer && screenshotPreview) {
        SceneObject& preview = screenshotPreview->object();
        bool shown = preview.activeSelf();
        preview.setActive(false);
        screenshotPreview->setSprite(renderer->captureScreen());
        preview.setActive(shown);
    }
    if (coinText) coinText->text = std::to_string(DataGameGlobal::CoinOfPlayer);
    if (GameController::Instance)
        if (Text* t = GameController::Instance->scoreGameOver.get())
            t->text = std::to_string(numScore);
    showPopup(gameOverPopup.get(), true);
    gameClock().setTimeScale(0);
}

void PlayerController::OnClickBuyCurrentLife() {
    SoundController::PlayButtonTap();
    if (DataGameGlobal::CoinOfPlayer < kLifePrice) {
        showPopup(addNotipopup.get(), true);
        return;
    }
    gameClock().setTimeScale(1);
    if (isBuy) return;
    SetBalance(DataGameGlobal::CoinOfPlayer - kLifePrice);
    if (coinText) coinText->text = std::to_string(DataGameGlobal::CoinOfPlayer);
    CurrentLife = 1;
    if (!LifePLayer.empty()) show(LifePLayer[0].get(), true);
    startRoutine(ZoomingScreenShot());
    isBuy = true;
}

void PlayerController::OnClickYesBtn() {
    SoundController::PlayButtonTap();
    show(addNotipopup.get(), false);
}

Routine PlayerController::ZoomingScreenShot() {
    RectTransform* rect =
        screenshotPreview ? screenshotPreview->object().getComponent<RectTransform>() : nullptr;
    const Vec2 fromMin = rect ? rect->offsetMin : Vec2{}, fromMax = rect ? rect->offsetMax : Vec2{};
    for (float t = 0; t <= 1;) {
        if (rect) {
            rect->offsetMin = lerp(fromMin, Vec2{}, t);
            rect->offsetMax = lerp(fromMax, Vec2{}, t);
        }
        t += gameClock().deltaTime();
        co_await wait(gameClock().deltaTime());
    }
    if (rect) rect->offsetMin = rect->offsetMax = Vec2{};
    startRoutine(WaitRevive());
    show(gameOverPopup.get(), false);
    if (pause) pause->setInteractable(true);
    if (rect) {
        rect->offsetMin = OffSetMin;
        rect->offsetMax = OffSetMax;
    }
    isBuy = false;
}

void PlayerController::BuyLifeComplete() {
    if (coinText) coinText->text = std::to_string(DataGameGlobal::CoinOfPlayer);
    CurrentLife = 1;
    if (!LifePLayer.empty()) show(LifePLayer[0].get(), true);
    StartZooming();
}

void PlayerController::StartZooming() {
    startRoutine(WaitRevive());
    show(gameOverPopup.get(), false);
    if (pause) pause->setInteractable(true);
}

void PlayerController::ReloadScene() {
    DataGameGlobal::IDScene = 2;
    engine().scenes().loadScene(3);
}

// --- level completion ---------------------------------------------------------------------------

void PlayerController::DoneLevel() {
    // Once per level: the exit touched again (another of the hero's colliders, a bounce) or a
    // boss dying after the win would move the progress on a second time and skip a level.
    if (isNextLevel) return;
    DataGameGlobal::IsComplete = true;
    show(gameOverPopup.get(), false);
    isNextLevel = true;
    UnActiveButton();
    TrackEntry* victory = nullptr;
    if (playerSkeleton) {
        if (SkeletonAnimation* anim = playerSkeleton->object().getComponent<SkeletonAnimation>())
            anim->clearState();
        victory = playerSkeleton->PlayAnim(
            "victory2", false, true, 0,
            AnimCallback(std::function<void(TrackEntry&)>([this](TrackEntry&) { CompleteLevel(); }),
                         CallbackKey{this, "CompleteLevel"}));
    }
    if (!victory) CompleteLevel();  // no victory to wait for
    setHeroLayer(layer::NoDie);
    stopAllGun();
    startRoutine(ActiveMissionPopup(kPopupDelay));
    setEnabled(false);
}

void PlayerController::CompleteLevel() {
    if (GameController::Instance) GameController::Instance->SpawnPlayer();
    if (MissionManager::Instance) MissionManager::Instance->AddIDMissionWithLevel();
    if (IndexStageTxt) IndexStageTxt->text = std::to_string(DataGameGlobal::IDStage);
    if (IndexLevelTxt)
        IndexLevelTxt->text = std::to_string(static_cast<int>(GameController::LevelOfStage));
    if (nameZoneMap) nameZoneMap->text = "Zone " + std::to_string(DataGameGlobal::IDStage);
}

Routine PlayerController::ActiveMissionPopup(float waitTime) {
    co_await wait(waitTime);
    if (playerSkeleton) show(&playerSkeleton->object(), false);
    CheckStatusRate();
    showPopup(missionComplete.get(), true);
    auto opened = [self = Ref<PlayerController>(this)] {
        if (!self) return;
        if (MissionManager::Instance) MissionManager::Instance->ShowLogoComplete();
        self->AdvanceProgress();
    };
    if (missionComplete)
        tween::scale(missionComplete->transform(), 1.0f, kPopupGrowTime)
            .setEase(Ease::InOutBack)
            .onComplete(opened);
    else
        opened();
}

void PlayerController::AdvanceProgress() {
    Prefs& prefs = Prefs::current();
    const std::string key = DataGameGlobal::ProgressKey(DataGameGlobal::DifficultLevel);
    // The level that was won, even if a level-end marker moved the number on already.
    const int finished = levelInPlay_ > 0 ? levelInPlay_ : DataGameGlobal::IDLevel;
    LevelAdvance next =
        AdvanceLevel(finished, DataGameGlobal::IsUserSelectLevel, prefs.getInt(key));
    DataGameGlobal::IDLevel = next.IDLevel;
    if (next.storeProgress) {
        prefs.setInt(key, next.IDLevel);
        prefs.save();
    }
    if (!next.continueEnabled && continuebtn) continuebtn->setInteractable(false);
    trace("level_complete").add("IDLevel", finished).add("progress", prefs.getInt(key));
}

void PlayerController::PauseTime() {
    if (UIComplete) UIComplete->PlayAnim("idle", true);
    gameClock().setTimeScale(0);
}

void PlayerController::CheckStatusRate() {
    RatingRecord::LoadAnswers();
    if (ShouldShowRate(DataGameGlobal::IDLevel, DataGameGlobal::isRate, DataGameGlobal::isNoThanks,
                       DataGameGlobal::isDislike, LevelNothanks, LevelDisLikes))
        ShowRateGame();
}

void PlayerController::ShowRateGame() {
    const XMLRate& texts = XMLRate::Current();
    RateGamePopup popup{rateMessageTxt.get(), rateTitleTxt.get(), rateDislikeTxt.get(),
                        rateNoThanksTxt.get(), rateFiveStarTxt.get()};
    popup.SetUp(texts.Values);
    if (!ratePopup) return;
    ratePopup->setActive(true);
    trace("popup_shown").add("name", ratePopup->name()).add("language", texts.language);
}

void PlayerController::OnRateMeButton() {
    SoundController::PlayButtonTap();
    show(ratePopup.get(), false);
    RatingRecord::StoreRate();
    Device::openUrl(rateUrl);
}

void PlayerController::OnDislikeButton() {
    SoundController::PlayButtonTap();
    show(ratePopup.get(), false);
    RatingRecord::StoreDislike();
}

void PlayerController::OnNoThanks() {
    SoundController::PlayButtonTap();
    show(ratePopup.get(), false);
    RatingRecord::StoreNoThanks();
}

}  // namespace gunline
