/*
 * Keeps the master and group volumes as process-wide values, clamped to 0…1 when set, whichever
 * listener exists.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace gunline {
namespace {
float gVolume = 1;
// Indexed by the AudioGroup value, so a new group needs an entry here.
float gGroupVolume[2] = {1, 1};
}  // namespace

float AudioListener::volume() {
    return gVolume;
}
void AudioListener::setVolume(float v) {
    gVolume = std::clamp(v, 0.0f, 1.0f);
}

float AudioListener::groupVolume(AudioGroup group) {
    return gGroupVolume[static_cast<int>(group)];
}
void AudioListener::setGroupVolume(AudioGroup group, float v) {
    gGroupVolume[static_cast<int>(group)] = std::clamp(v, 0.0f, 1.0f);
}

GUNLINE_REGISTER_COMPONENT(AudioListener);

}  // namespace gunline
