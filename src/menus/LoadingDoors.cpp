/*
 * Slides the doors with relative tweens, so one Close undoes one Open without knowing where the
 * doors stand.
 */
#include "menus/LoadingDoors.h"

#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"

namespace gunline::LoadingDoors {

void Open(Transform& right, Transform& left, Ref<Transform> emblem, std::function<void()> opened) {
    // With kTravel 8.9, a right door at x = 4 goes to −4.9, and Close brings it back to 4.
    tween::localMoveX(right, -kTravel, kTime)
        .setRelative()
        .setEase(Ease::OutExpo)
        .onComplete([emblem] {
            // Tested when the door arrives, as the emblem is optional.
            if (emblem)
                tween::localRotate(*emblem, {0, 0, 360}, kSpinTime)
                    .setRelative()
                    .setEase(Ease::OutExpo)
                    .setLoops(-1, LoopType::Yoyo);
        });
    auto& leftDoor = tween::localMoveX(left, kTravel, kTime).setRelative().setEase(Ease::OutExpo);
    if (opened) leftDoor.onComplete(std::move(opened));
}

void Close(Transform* right, Transform* left) {
    if (right) tween::localMoveX(*right, kTravel, kTime).setRelative().setEase(Ease::OutExpo);
    if (left) tween::localMoveX(*left, -kTravel, kTime).setRelative().setEase(Ease::OutExpo);
}

}  // namespace gunline::LoadingDoors
