/*
 * Counts the shared totalTime down by one each second and keeps enableTimeCountDown in step with
 * it. Start launches Tick, Tick does the subtracting, and Update raises the flag while time is
 * left and drops it at zero. The time is static, so other classes can read and reset it without an
 * instance, while the flag belongs to the one surviving object.
 */
#include "offers/AdmobVideo.h"

#include <cmath>
#include <cstdio>

#include "data/DataGameGlobal.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/Message.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(AdmobVideo);

void AdmobVideo::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, notiConnection);
    GUNLINE_FIELD(f, notisConnectionPopup);
}

void AdmobVideo::Awake() {
    PersistentSingleton::Awake();
    if (!isInstance()) return;  // the one of an earlier visit of the menu lives on
    engine().dontDestroyOnLoad(object());
    if (notisConnectionPopup) engine().dontDestroyOnLoad(*notisConnectionPopup);
    Instance = this;
}

void AdmobVideo::Start() {
    if (!isInstance()) return;
    if (DataGameGlobal::numCountDown == 0) startRoutine(Tick(0));
}

Routine AdmobVideo::Tick(float firstWait) {
    // One chain per run of the app: the counter marks that it has started.
    if (DataGameGlobal::numCountDown <= 0) DataGameGlobal::numCountDown += 1;
    co_await wait(firstWait);
    for (;;) {
        // The loop never ends: at zero the flag only stops the subtracting, and the same chain
        // serves the next countdown.
        if (enableTimeCountDown) totalTime -= 1;
        co_await wait(1);
    }
}

void AdmobVideo::Update() {
    // Setting totalTime above zero is all it takes to restart the countdown, as the next Update
    // raises the flag again.
    if (totalTime > 0) {
        enableTimeCountDown = true;
    } else if (enableTimeCountDown) {
        totalTime = 0;
        enableTimeCountDown = false;
    }
}

void AdmobVideo::OnDestroy() {
    // A duplicate that destroys itself must not clear the pointer to the survivor.
    if (Instance == this) Instance = nullptr;
    PersistentSingleton::OnDestroy();
}

void AdmobVideo::OnMessage(const Message& m) {
    if (m.is("OnClickConfirmBtn")) OnClickConfirmBtn();
}

void AdmobVideo::OnClickConfirmBtn() {
    SoundController::PlayButtonTap();
    if (notiConnection)
        tween::scale(notiConnection->transform(), 0.0f, 0.2f).setEase(Ease::InOutQuad);
}

void AdmobVideo::ShowConnectionNotice() {
    if (!notiConnection) return;
    tween::scale(notiConnection->transform(), 1.0f, 0.2f).setEase(Ease::InOutQuad);
    trace("popup_shown").add("name", notiConnection->name());
}

std::string AdmobVideo::FormatTime(float seconds) {
    int m = int(std::floor(seconds / 60));
    int s = int(std::lround(std::fmod(seconds, 60.0f)));
    // Rounding can give 60 seconds, which carries into the minutes: 119.7 s has m = 1 and s = 60,
    // and reads "02:00".
    if (s == 60) {
        s = 0;
        m += 1;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", m, s);
    return text;
}

void AdmobVideo::ResetForRun() {
    totalTime = kOfferTime;
    outputMessage.clear();
}

}  // namespace gunline
