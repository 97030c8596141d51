/*
 * Drives the free-coins button from the countdown that AdmobVideo keeps. Update reads that
 * countdown's flag and time and switches the button between inactive with a running label and
 * active with a pulse. A press arrives as a message at Openpopup2000, which grants and saves the
 * coins and restarts the countdown; Update then puts the button back into its counting state.
 * claimed_ stays set from the grant until OnClickYesBtn closes the reward popup.
 */
#include "offers/AdsManager.h"

#include <string>

#include "data/DataGameGlobal.h"
#include "menus/MainController.h"
#include "offers/AdmobVideo.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Message.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(AdsManager);

namespace {
constexpr float kPopupTime = 0.3f;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 1;
}  // namespace

void AdsManager::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, showAds);
    GUNLINE_FIELD(f, timer);
    GUNLINE_FIELD(f, notiReward);
    GUNLINE_FIELD(f, NotiPopup2000);
    GUNLINE_FIELD(f, NotiPopup);
}

void AdsManager::Awake() {
    Instance = this;
}

void AdsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // The pulse has no end of its own, so it is stopped here instead of running on after this
    // object.
    if (pulse_) pulse_->kill();
}

void AdsManager::OnMessage(const Message& m) {
    if (m.is("Openpopup2000"))
        Openpopup2000();
    else if (m.is("OnClickYesBtn"))
        OnClickYesBtn();
    else if (m.is("Openpopup"))
        Openpopup();
    else if (m.is("ExitPopup"))
        ExitPopup();
    else if (m.is("ExitPopup2000"))
        ExitPopup2000();
}

const char* AdsManager::State() const {
    // Tested first because the grant has already put totalTime back to 300: until the reward popup
    // is confirmed, the countdown runs but the state reads "claimed".
    if (claimed_) return "claimed";
    return AdmobVideo::totalTime > 0 ? "counting" : "available";
}

void AdsManager::TraceState() {
    const char* s = State();
    // Update calls this each frame, but a line is traced only when the state changes; traced_
    // starts as null, so the first call writes one.
    if (s == traced_) return;
    traced_ = s;
    trace("offer").add("state", s).add("coins", DataGameGlobal::CoinOfPlayer);
}

void AdsManager::Update() {
    AdmobVideo* video = AdmobVideo::Instance;
    if (!video) return;
    if (video->enableTimeCountDown) {
        // Keeps a negative time off the label. The flag is left alone, since AdmobVideo clears it
        // in its own Update.
        if (AdmobVideo::totalTime < 0) {
            AdmobVideo::totalTime = 0;
            return;
        }
        if (showAds) {
            showAds->interactable = false;
            // The pulse may have left the button at any size between 1 and 1.5, so the scale goes
            // back to 1.
            showAds->object().transform().setLocalScale({1, 1, 1});
        }
        if (pulse_) {
            pulse_->kill();
            pulse_.reset();
        }
        isChecked = false;
        if (timer) timer->text = AdmobVideo::FormatTime(AdmobVideo::totalTime);
    } else if (!isChecked && AdmobVideo::totalTime <= 0) {
        // Lets this branch run once per countdown; without it each frame would start another
        // endless pulse on the button.
        isChecked = true;
        Log::debug("free coins offer available");
        if (showAds) {
            showAds->interactable = true;
            pulse_ = tween::scale(showAds->object().transform(), kPulseScale, kPulseTime)
                         .setEase(Ease::OutQuad)
                         .setLoops(-1, LoopType::Yoyo)
                         .shared_from_this();
        }
    }
    TraceState();
}

void AdsManager::Openpopup2000() {
    // One claim per countdown: only while the offer is available, and the grant itself ends it.
    if (AdmobVideo::totalTime > 0 || claimed_) return;
    if (showAds && !showAds->interactable) return;
    if (NotiPopup2000)
        tween::scale(NotiPopup2000->transform(), 1.0f, kPopupTime).setEase(Ease::OutQuad);
    DataGameGlobal::isWatchVideo1000Gold = false;
    if (notiReward) notiReward->text = "You recieved : 2000";
    DataGameGlobal::CoinOfPlayer += kReward;
    if (pulse_) pulse_->pause();
    // Stored at the grant and not when the popup closes, so leaving the game with the popup open
    // does not lose the coins.
    Prefs::current().setInt(DataGameGlobal::DataCoin, DataGameGlobal::CoinOfPlayer);
    Prefs::current().save();
    if (showAds) showAds->interactable = false;
    claimed_ = true;
    TraceState();
    // From here the test at the top refuses a further press, even before Update has seen the new
    // time.
    AdmobVideo::totalTime = AdmobVideo::kOfferTime;
}

void AdsManager::OnClickYesBtn() {
    // The balance changed at the grant; this brings the menu's coin label up to date with it.
    if (MainController::Instance && MainController::Instance->CoinPlayer)
        MainController::Instance->CoinPlayer->text = std::to_string(DataGameGlobal::CoinOfPlayer);
    ExitPopup2000();
    if (DataGameGlobal::isWatchVideo1000Gold) DataGameGlobal::isWatchVideo1000Gold = false;
    // The countdown was restarted when the coins were granted.
    claimed_ = false;
    TraceState();
}

void AdsManager::Openpopup() {
    if (NotiPopup) {
        tween::scale(NotiPopup->transform(), 1.0f, kPopupTime).setEase(Ease::OutQuad);
        trace("popup_shown").add("name", NotiPopup->name());
    }
    if (pulse_) pulse_->pause();
}

bool AdsManager::QuitPopupOpen() const {
    // The popup has no open flag, so its scale tells: it counts as open from partway through its
    // growth until partway through its shrinking.
    return NotiPopup && NotiPopup->transform().localScale().x > 0.5f;
}

void AdsManager::ExitPopup() {
    SoundController::PlayButtonTap();
    if (NotiPopup) tween::scale(NotiPopup->transform(), 0.0f, kPopupTime).setEase(Ease::OutQuad);
    // Once Update has emptied pulse_ for a countdown there is nothing to restart, so closing the
    // popup cannot make an inactive button pulse.
    if (pulse_) pulse_->restart();
}

void AdsManager::ExitPopup2000() {
    if (NotiPopup2000)
        tween::scale(NotiPopup2000->transform(), 0.0f, kPopupTime).setEase(Ease::OutQuad);
}

}  // namespace gunline
