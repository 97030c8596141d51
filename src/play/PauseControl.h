#pragma once
// PauseControl: the keyboard's and the pad's way into the level's pause popup. The `pause`
// control (Escape, P, the pad's Start) pauses a level in play and, with the popup open,
// resumes it; losing the window's focus pauses it too, unless the player turned that off, and so
// does unplugging a game pad.
// It acts through the level's own buttons, so a key does exactly what a click does.

#include "platform/core/Component.h"

namespace gunline {

class PauseControl : public Behaviour {
    GUNLINE_COMPONENT(PauseControl)
  public:
    void describe(FieldVisitor& f) override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;

    /// Whether the level runs at its normal pace with no popup over it.
    static bool InPlay();
    static bool PausePopupOpen();
};

}  // namespace gunline
