/*
 * Takes the title from three scene loads, held before activation, to the tap that lets one of them
 * in. Awake clears the shared load handles and starts the LoadGamePlay routine, Start adds the
 * other two loads, and the routine polls LoadProgress each frame and hands the result to
 * ShowProgress. At the held mark ActiveBtnStart swaps the bar for the prompt and sets ready_,
 * which opens the key path in Update. Button messages and keys meet in OnClickStartBtn, where
 * started_ lets the first one through.
 */
#include "menus/HomeController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/DataGameGlobal.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(HomeController);

namespace {
constexpr const char* kLoadingScene = "LoadingScene";
constexpr const char* kMainScene = "MainScene";
constexpr const char* kGamePlay = "GamePlay";
constexpr const char* kSocialScene = "FacebookManager";

// Clearing the flag right after the call keeps the scene from opening by itself; it waits until
// the flag is set again, as OnClickStartBtn does for the loading screen. A null result is passed
// on, so callers must test it.
std::shared_ptr<AsyncLoad> startHeld(std::string_view scene, LoadMode mode) {
    auto op = engine().scenes().loadSceneAsync(scene, mode);
    if (op) op->allowSceneActivation = false;
    return op;
}
}  // namespace

void HomeController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, touchToPlayBtn);
    GUNLINE_FIELD(f, collision);
    GUNLINE_FIELD(f, slider);
    GUNLINE_FIELD(f, progressText);
}

// The handles are static and outlive this object. Without the reset, LoadProgress could count an
// earlier title's finished loads as progress.
void HomeController::Awake() {
    // A new title starts its loads afresh.
    asyncGamePlay = asyncMain = asyncLoading = nullptr;
    startRoutine(LoadGamePlay(0));
}

void HomeController::Start() {
    // The prompt's text (with its outline and shadow) fades in and out for ever.
    if (SceneObject* prompt = touchToPlayBtn.get())
        for (Text* text : prompt->getComponentsInChildren<Text>(true)) {
            // The alpha is read before it is zeroed because it is the fade's target: a shadow set
            // to 0.5 pulses between 0 and 0.5.
            Color c = text->color;
            float alpha = c.a;
            c.a = 0;
            text->color = c;
            tween::fade(*text, alpha, kPulseTime)
                .setEase(Ease::OutQuad)
                .setLoops(-1, LoopType::Yoyo);
        }
    asyncLoading = startHeld(kLoadingScene, LoadMode::Additive);
    asyncMain = startHeld(kMainScene, LoadMode::Additive);
}

void HomeController::Update() {
    // The keys start the game where a touch could: once the prompt is there.
    if (!ready_) return;
    Input& in = Input::get();
    if (in.getKeyDown("Return") || in.getKeyDown("Keypad Enter") || in.getKeyDown("Space") ||
        in.getKeyDown(Input::kPadA))
        OnClickStartBtn();
}

void HomeController::OnMessage(const Message& m) {
    using Handler = void (HomeController::*)();
    static const std::pair<const char*, Handler> kButtons[] = {
        {"OnClickStartBtn", &HomeController::OnClickStartBtn},
        {"OnClickFacebook", &HomeController::OnClickFacebook},
        {"OnClickLeaderBoard", &HomeController::OnClickLeaderBoard},
        {"OnClickRate", &HomeController::OnClickRate},
        {"OnClickAchievement", &HomeController::OnClickAchievement},
    };
    for (auto& [name, handler] : kButtons)
        if (m.is(name)) return (this->*handler)();
}

float HomeController::LoadProgress() {
    // The bar tells the truth about all three loads: the prompt must not promise a start that
    // a load still being read would hold up. A load not started yet counts as 0.
    float sum = 0;
    // A finished load counts as 0.9, not 1, so the three weigh the same. Loads at 0.9, 0.45 and
    // not started sum to 1.35 and give 0.45.
    for (const auto& op : {asyncGamePlay, asyncMain, asyncLoading})
        if (op) sum += op->isDone() ? kHeldProgress : std::min(op->progress(), kHeldProgress);
    return sum / 3;
}

Routine HomeController::LoadGamePlay(float waitTime) {
    co_await wait(waitTime);
    asyncGamePlay = startHeld(kGamePlay, LoadMode::Single);
    if (!asyncGamePlay) co_return;
    for (;;) {
        float p = LoadProgress();
        ShowProgress(p);
        // Three 0.9f values added and divided by 3 can round to just under 0.9f; the tolerance
        // keeps that from holding the loop here.
        if (p >= kHeldProgress - 1e-6f) {
            startRoutine(ActiveBtnStart(0));
            co_return;
        }
        co_await nextFrame();
    }
}

void HomeController::ShowProgress(float p) {
    // Rescales the held mark to a full bar: a progress of 0.45 gives 0.5 and the text "50%".
    float v = std::clamp(p / kHeldProgress, 0.0f, 1.0f);
    if (v > shown_) shown_ = v;
    if (Slider* s = slider.get()) s->setValue(shown_);
    if (Text* t = progressText.get())
        t->text = std::to_string(static_cast<int>(shown_ * 100 + 1e-4f)) + "%";
}

Routine HomeController::ActiveBtnStart(float waitTime) {
    co_await wait(waitTime);
    if (Slider* s = slider.get()) s->object().setActive(false);
    if (SceneObject* c = collision.get()) c->setActive(true);
    if (SceneObject* prompt = touchToPlayBtn.get()) prompt->setActive(true);
    // Set last, so Update ignores the keys until the prompt has been switched on.
    ready_ = true;
    trace("title_ready").add("progress", shown_);
}

void HomeController::OnClickStartBtn() {
    // A click and a key in the same frame open the menu once.
    if (started_) return;
    started_ = true;
    SoundController::PlayButtonTap();
    // These globals are written before the activation below, so the incoming scene finds them
    // already set.
    DataGameGlobal::IsMainScene = true;
    DataGameGlobal::isBackMain = false;
    DataGameGlobal::IDScene = 1;
    if (asyncLoading) {
        asyncLoading->allowSceneActivation = true;
    } else {
        Log::warn("title: the loading screen was not loading; opening it now");
        engine().scenes().loadScene(kLoadingScene);
    }
}

void HomeController::OnClickFacebook() {
    SoundController::PlayButtonTap();
    if (engine().scenes().hasScene(kSocialScene)) engine().scenes().loadScene(kSocialScene);
}

void HomeController::OnClickLeaderBoard() {
    SoundController::PlayButtonTap();
}
void HomeController::OnClickRate() {
    SoundController::PlayButtonTap();
}
void HomeController::OnClickAchievement() {
    SoundController::PlayButtonTap();
}

}  // namespace gunline
