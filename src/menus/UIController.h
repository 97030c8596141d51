#pragma once
// UIController: the screen controller. This game uses only its toggle flag, which popups that
// close on the back key clear while they are open and set again when they have gone.

#include "platform/core/Component.h"

namespace gunline {

class UIController : public Behaviour {
    GUNLINE_COMPONENT(UIController)
  public:
    static inline UIController* instance = nullptr;

    bool IsToggleEnabled = false;  ///< true after creation; false while a back-key popup is open

    void describe(FieldVisitor& f) override { GUNLINE_FIELD(f, IsToggleEnabled); }
    void Awake() override;
    void OnDestroy() override;

    /// Sets the flag when there is a controller in the scene (a scene without one skips it).
    static void SetToggleEnabled(bool on);
};

}  // namespace gunline
