#pragma once
// The blast doors of the loading screens (the loading scene and the stand-alone level loader):
// two doors that slide apart to show the screen and shut again when the load is done, and the
// emblem between them that spins once they are open.

#include <functional>

#include "platform/core/Ref.h"

namespace gunline {

class Transform;

namespace LoadingDoors {

constexpr float kTravel = 8.9f;    ///< units each door slides
constexpr float kTime = 1;         ///< s
constexpr float kSpinTime = 0.8f;  ///< s per half turn of the emblem

/// Slides both doors apart; the emblem spins once the right door is open, and `opened` runs
/// once the left one is.
void Open(Transform& right, Transform& left, Ref<Transform> emblem,
          std::function<void()> opened = {});
/// Slides whichever doors there are shut again.
void Close(Transform* right, Transform* left);

}  // namespace LoadingDoors
}  // namespace gunline
