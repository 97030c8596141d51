#pragma once
// ScreenSpaceHolder: holds a screen canvas that hangs under a moving actor (a boss's health
// bar, which must show and hide with its boss) at the world's origin, unturned and unscaled,
// whatever its parent does: a canvas is laid out in screen pixels from the world's origin, so
// a parent's move, size or mirroring (a boss turning to face the hero) would carry it away.
// Put it on a plain object between the actor and the canvas.

#include "platform/core/Component.h"

namespace gunline {

class ScreenSpaceHolder : public Behaviour {
    GUNLINE_COMPONENT(ScreenSpaceHolder)
  public:
    void OnEnable() override { hold(); }
    void LateUpdate() override { hold(); }

    /// Undoes the parent's transform now.
    void hold();
};

}  // namespace gunline
