/*
 * Start launches one endless tween on the arm, and its update callback turns the arm's first child
 * back after each step.
 */
#include "objects/CircleRotate.h"

#include "platform/anim/Tweens.h"
#include "platform/core/SceneObject.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(CircleRotate);

void CircleRotate::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Circle);
    GUNLINE_FIELD(f, CircleTrap);
    GUNLINE_FIELD(f, angle);
}

void CircleRotate::Start() {
    if (!Circle) return;
    tween::localRotate(*Circle, {0, 0, angle}, kLoopTime, RotateMode::FastBeyond360)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Incremental)
        .onUpdate([this] { KeepUpright(); });
}

void CircleRotate::KeepUpright() {
    if (!Circle || Circle->childCount() == 0) return;
    Transform& head = *Circle->child(0);
    Vec3 e = head.localEulerAngles();
    // The child inherits the arm's turn, so the opposite local angle cancels it: an arm at -90
    // gives the child 90.
    head.setLocalEulerAngles({e.x, e.y, -Circle->localRotationZ()});
}

}  // namespace gunline
