#include "play/SmoothPoint.h"

#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SmoothPoint);

void SmoothPoint::describe(FieldVisitor& f) {
    f("XLastObject", XLastObject);
    f("IsLockCamera", IsLockCamera);
    f("XMin", XMin);
    f("bgStage", bgStage);
}

void SmoothPoint::Awake() { Instance = this; }

void SmoothPoint::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SmoothPoint::LateUpdate() {
    // Whatever moved the camera this frame, the background follows by the same amount.
    float x = transform().position().x;
    if (placed_ && x != lastPosX_)
        if (SceneObject* bg = bgStage.get()) bg->broadcastMessage("moveX", x - lastPosX_);
    lastPosX_ = x;
    placed_ = true;
}

}  // namespace gunline
