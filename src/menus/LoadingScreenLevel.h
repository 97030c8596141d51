#pragma once
// LoadingScreenLevel: the loading screen every scene change passes through. It drops the title
// scene if that is still loaded, opens its two doors, spins its emblem, and once the doors are
// open loads the scene DataGameGlobal::IDScene names: 1 the menu, 2 a level, 4 the cut scene.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Text;
class Transform;

class LoadingScreenLevel : public Behaviour {
    GUNLINE_COMPONENT(LoadingScreenLevel)
  public:
    static constexpr float kDoorTravel = 8.9f;  ///< units each door slides open
    static constexpr float kDoorTime = 1;       ///< s
    static constexpr float kSpinTime = 0.8f;    ///< s per half turn of the emblem

    Ref<Transform> DoorRight, DoorLeft, Ball;
    Ref<Text> loadingText;

    void describe(FieldVisitor& f) override;
    void Start() override;

    /// Loads the scene IDScene names (other values: nothing).
    void SwitchScene();
};

}  // namespace gunline
