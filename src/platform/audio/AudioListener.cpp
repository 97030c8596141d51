#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace gunline {
namespace {
float gVolume = 1;
}

float AudioListener::volume() {
    return gVolume;
}
void AudioListener::setVolume(float v) {
    gVolume = std::clamp(v, 0.0f, 1.0f);
}

GUNLINE_REGISTER_COMPONENT(AudioListener);

}  // namespace gunline
