#include "menus/HomeController.h"

#include "data/DataGameGlobal.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(HomeController);

void HomeController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, touchToPlayBtn);
}

void HomeController::Start() {
    SceneObject* prompt = touchToPlayBtn.get();
    Text* text = prompt ? prompt->getComponentInChildren<Text>() : nullptr;
    if (!text) return;
    Color c = text->color;
    c.a = 0;
    text->color = c;
    tween::fade(*text, 1, kPulseTime).setEase(Ease::OutQuad).setLoops(-1, LoopType::Yoyo);
}

void HomeController::Update() {
    Input& in = Input::get();
    if (in.getKeyDown("Return") || in.getKeyDown("Keypad Enter") || in.getKeyDown("Space") ||
        in.getKeyDown(Input::kPadA))
        OnClickStartBtn();
}

void HomeController::OnMessage(const Message& m) {
    if (m.is("OnClickStartBtn")) OnClickStartBtn();
}

void HomeController::OnClickStartBtn() {
    // A click and a key in the same frame open the menu once.
    if (started_) return;
    started_ = true;
    SoundController::PlayButtonTap();
    DataGameGlobal::isBackMain = false;
    DataGameGlobal::IDScene = 1;
    engine().scenes().loadScene(kLoadingScene);
}

}  // namespace gunline
