#pragma once
// CheckActiveFalse: drops the segment the hero has left behind. It switches the segment at
// IndexActiveFalse off, counts on to the next one and moves the camera rail's left bound
// (XMin) to the start of that next segment (its first object, in world space), so the camera
// never scrolls back into what was dropped. It acts once: then its box collider goes off.
// Past the last segment it changes nothing.

#include "platform/core/Component.h"

namespace gunline {

class CheckActiveFalse : public Behaviour {
    GUNLINE_COMPONENT(CheckActiveFalse)
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
