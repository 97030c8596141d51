#pragma once
// AudioListener: the ears of the scene (on the main camera). Its volume scales every sound.

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"

namespace gunline {

class AudioListener : public Behaviour {
    GUNLINE_COMPONENT(AudioListener)
  public:
    /// 0…1 for the whole game; applied to playing voices at the end of the frame.
    static float volume();
    static void setVolume(float v);
};

}  // namespace gunline
