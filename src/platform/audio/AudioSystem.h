#pragma once
// The audio system: plays clips for AudioSources through SDL_mixer, or, in --headless, on no
// device at all while keeping what was played and for how long it would sound.
//
// Voices follow their source's volume and mute every frame; the pitch is taken when a voice
// starts (a pitched voice is a resampled copy of the clip, kept for reuse).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"

struct Mix_Chunk;

namespace gunline {

class AudioClip;
class AudioSource;
using VoiceId = uint32_t;

class AudioSystem final : public EngineSystem {
  public:
    static constexpr int kChannels = 32;  ///< voices that can sound at once

    /// With `openDevice` false (headless, tests) no device is opened.
    explicit AudioSystem(bool openDevice);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The running engine's audio system, or null.
    static AudioSystem* current();

    bool hasDevice() const { return device_; }

    /// Starts a voice of `clip`; 0 if it cannot sound. `owner` may be null.
    VoiceId play(const AudioSource* owner, std::shared_ptr<const AudioClip> clip, float volumeScale,
                 float pitch, bool loop);
    void stop(VoiceId id);
    void stopAllOf(const AudioSource* owner);
    bool playing(VoiceId id) const;
    /// The mixer level 0…1 of a voice of `owner` (may be null) at `volumeScale`: the listener's
    /// volume, the source's volume and mute, and its group's volume.
    static float level(const AudioSource* owner, float volumeScale);

    /// Clip names in the order they were played (what a headless run heard).
    const std::vector<std::string>& played() const { return played_; }

    void endFrame() override;

  private:
    struct Voice {
        VoiceId id;
        const AudioSource* owner;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
        int channel = -1;   ///< mixer channel, -1 without a device
        double endsAt = 0;  ///< real seconds (no device), < 0 when looping
    };
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    void applyVolume(const Voice& v) const;
    double now() const;

    bool device_ = false;
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
    std::vector<VoiceId> channelVoice_;
    std::map<std::pair<const AudioClip*, int>,
             std::pair<std::shared_ptr<const AudioClip>, Mix_Chunk*>>
        chunks_;
    std::vector<std::string> played_;
};

}  // namespace gunline
