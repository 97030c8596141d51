#pragma once
// AudioListener: the ears of the scene (on the main camera). Its volume scales every sound; each
// source belongs to a group (music or effects) whose own volume scales it too, so that a
// settings screen can turn the music down without touching the effects.

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"

namespace gunline {

enum class AudioGroup { Effects, Music };

class AudioListener : public Behaviour {
    GUNLINE_COMPONENT(AudioListener)
  public:
    /// 0…1 for the whole game; applied to playing voices at the end of the frame.
    static float volume();
    static void setVolume(float v);
    /// 0…1 for one group, on top of volume().
    static float groupVolume(AudioGroup group);
    static void setGroupVolume(AudioGroup group, float v);
};

}  // namespace gunline
