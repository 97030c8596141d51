#include "menus/LoadingScreenLevel.h"

#include "data/DataGameGlobal.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(LoadingScreenLevel);

void LoadingScreenLevel::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, DoorRight);
    GUNLINE_FIELD(f, DoorLeft);
    GUNLINE_FIELD(f, Ball);
    GUNLINE_FIELD(f, loadingText);
}

void LoadingScreenLevel::Start() {
    if (engine().scenes().findLoaded("HomeScene")) engine().scenes().unloadScene("HomeScene");
    if (Text* t = loadingText.get()) t->text = "LOADING...";
    if (!DoorRight || !DoorLeft) {
        SwitchScene();
        return;
    }
    Ref<Transform> ball = Ball;
    tween::localMoveX(*DoorRight, -kDoorTravel, kDoorTime)
        .setRelative()
        .setEase(Ease::OutExpo)
        .onComplete([ball] {
            if (ball)
                tween::localRotate(*ball, {0, 0, 360}, kSpinTime)
                    .setRelative()
                    .setEase(Ease::OutExpo)
                    .setLoops(-1, LoopType::Yoyo);
        });
    tween::localMoveX(*DoorLeft, kDoorTravel, kDoorTime)
        .setRelative()
        .setEase(Ease::OutExpo)
        .onComplete([this] { SwitchScene(); });
}

void LoadingScreenLevel::SwitchScene() {
    switch (DataGameGlobal::IDScene) {
        case 1:
        case 2:
        case 4:
            engine().scenes().loadScene(DataGameGlobal::IDScene);
            break;
        default:
            Log::warn("loading screen: no scene to open (IDScene ", DataGameGlobal::IDScene, ")");
            break;
    }
}

}  // namespace gunline
