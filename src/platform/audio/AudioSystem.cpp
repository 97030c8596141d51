/*
 * Plays clips as voices, either on mixer channels or, without a device, as bare end times on the
 * engine clock, so that game code sees sounds start and finish in both cases. A voice gets its id
 * in play, is refreshed in endFrame and is dropped there once it has finished. With a device, each
 * clip is rendered once per pitch step into a chunk that is kept until shutdown. A channel table
 * records which voice last took each channel, since the mixer reuses channels.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/assets/AssetCheck.h"
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/app/Backend.h"
#include "platform/app/Startup.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace gunline {
namespace {
constexpr int kMixChunkSamples = 1024;  ///< frames per mixer callback (~23 ms at 44.1 kHz)
constexpr int kPitchSteps = 100;        ///< pitched copies are made per 1/100 of pitch
}  // namespace

AudioSystem::AudioSystem(bool openDevice) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warn("no sound: ", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kMixChunkSamples) != 0) {
        Log::warn("no sound: ", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The sample rate, 16-bit format and two channels requested above are what chunkFor produces,
    // so the three must change together.
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    // Set last: after a failed opening, voices run on the clock instead.
    device_ = true;
}

AudioSystem::~AudioSystem() {
    if (Engine* e = Engine::current()) e->removeSystem(*this);
    voices_.clear();
    if (!device_) return;
    // Playback halts before the chunks are freed, and the chunks go before the mixer that frees
    // them is closed.
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : chunks_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem* AudioSystem::current() {
    Engine* e = Engine::current();
    return e ? e->system<AudioSystem>() : nullptr;
}

double AudioSystem::now() const {
    Engine* e = Engine::current();
    return e ? e->clock().realtime() : 0;
}

Mix_Chunk* AudioSystem::chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Rounding to a step limits the number of copies: pitch 1.234 becomes step 123 and plays at
    // 1.23. The minimum of 1 keeps the speed above zero.
    int step = std::max(1, static_cast<int>(std::lround(pitch * kPitchSteps)));
    auto key = std::make_pair(clip.get(), step);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.second;

    // Resample to the pitch (a faster read through the clip), then to 16-bit stereo.
    const std::vector<float>& in = clip->samples();
    double speed = static_cast<double>(step) / kPitchSteps;
    // A clip of 44100 samples at speed 1.5 becomes 29400 frames. Frame 1 reads position 1.5,
    // halfway between samples 1 and 2.
    size_t frames = static_cast<size_t>(std::floor(static_cast<double>(in.size()) / speed));
    size_t bytes = std::max<size_t>(frames, 1) * 2 * sizeof(Sint16);
    // Taken from SDL's allocator because the mixer releases it with SDL's free.
    auto* buf = static_cast<Sint16*>(SDL_malloc(bytes));
    std::memset(buf, 0, bytes);
    for (size_t i = 0; i < frames; ++i) {
        double pos = static_cast<double>(i) * speed;
        size_t a = static_cast<size_t>(pos);
        double frac = pos - static_cast<double>(a);
        // Both indices are held at the last sample, so interpolation at the end does not read past
        // the clip.
        float s0 = in[std::min(a, in.size() - 1)], s1 = in[std::min(a + 1, in.size() - 1)];
        auto v =
            static_cast<Sint16>(std::lround(std::clamp(s0 + (s1 - s0) * frac, -1.0, 1.0) * 32767));
        buf[2 * i] = buf[2 * i + 1] = v;
    }
    // The mixer takes these bytes as they are, without conversion.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(buf), static_cast<Uint32>(bytes));
    if (!chunk) {
        SDL_free(buf);
        return nullptr;
    }
    chunk->allocated = 1;  // the mixer frees the samples with the chunk
    // Keeping the clip beside its chunk stops its address, which is part of the key, from being
    // reused by another clip.
    chunks_[key] = {clip, chunk};
    return chunk;
}

VoiceId AudioSystem::play(const AudioSource* owner, std::shared_ptr<const AudioClip> clip,
                          float volumeScale, float pitch, bool loop) {
    if (!clip) return 0;
    // Recorded before any attempt to sound it, so clips that find no channel are listed too.
    played_.push_back(clip->name());
    // The lower bound also keeps the division for endsAt away from zero.
    pitch = std::clamp(pitch, 0.05f, 20.0f);
    Voice v{nextId_++, owner, clip, volumeScale};
    if (device_) {
        if (clip->samples().empty()) return 0;
        Mix_Chunk* chunk = chunkFor(clip, pitch);
        if (!chunk) return 0;
        v.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (v.channel < 0 || v.channel >= static_cast<int>(channelVoice_.size())) {
            Log::debug("no free channel for ", clip->name());
            return 0;
        }
        // Taking over a channel disowns the voice that had it before, whose id no longer matches.
        channelVoice_[static_cast<size_t>(v.channel)] = v.id;
        applyVolume(v);
    } else {
        // A 2 s clip at pitch 0.5 started at 10 s ends at 14 s; -1 marks a loop, which has no end.
        v.endsAt = loop ? -1 : now() + clip->length() / pitch;
    }
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::applyVolume(const Voice& v) const {
    if (v.channel < 0) return;
    float level = AudioSystem::level(v.owner, v.volumeScale);
    Mix_Volume(v.channel,
               static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

float AudioSystem::level(const AudioSource* owner, float volumeScale) {
    float level = AudioListener::volume() * volumeScale;
    if (owner)
        level *= owner->mute ? 0.0f
                             : std::clamp(owner->volume, 0.0f, 1.0f) *
                                   AudioListener::groupVolume(owner->group);
    return std::clamp(level, 0.0f, 1.0f);
}

bool AudioSystem::playing(VoiceId id) const {
    for (const Voice& v : voices_) {
        if (v.id != id) continue;
        // The mixer alone cannot answer this, as the channel may by now be playing a later voice.
        if (v.channel >= 0)
            return channelVoice_[static_cast<size_t>(v.channel)] == id && Mix_Playing(v.channel);
        // The small margin keeps rounding in the clock from stretching a voice past its end.
        return v.endsAt < 0 || now() < v.endsAt - 1e-9;
    }
    return false;
}

void AudioSystem::stop(VoiceId id) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    // If the channel has passed to another voice, that one must not be halted; just the stale
    // record is removed.
    if (it->channel >= 0 && channelVoice_[static_cast<size_t>(it->channel)] == id) {
        Mix_HaltChannel(it->channel);
        channelVoice_[static_cast<size_t>(it->channel)] = 0;
    }
    voices_.erase(it);
}

void AudioSystem::stopAllOf(const AudioSource* owner) {
    // Ids are gathered first because stop erases from voices_, which would invalidate the loop
    // over it.
    std::vector<VoiceId> ids;
    for (const Voice& v : voices_)
        if (v.owner == owner) ids.push_back(v.id);
    for (VoiceId id : ids) stop(id);
}

void AudioSystem::endFrame() {
    // Finished voices go first: applyVolume does not check who holds the channel, so a stale voice
    // would change the volume of its successor. The second pass carries changes of mute, source,
    // group and master volume to the voices still playing.
    std::erase_if(voices_, [&](const Voice& v) { return !playing(v.id); });
    for (const Voice& v : voices_) applyVolume(v);
}

void startAudio(AppContext& app) {
    // Asset checks and headless runs hear nothing; they still keep what was played.
    bool device = !app.backend.headless() && !app.options.checkAssets;
    // Must precede the preloading, since OGG clips can be decoded only with the device open.
    app.own(std::make_unique<AudioSystem>(device));
    // Every sound is synthesised here, while the game loads, and never in a frame of play.
    AudioClip::setKeepSamples(device || app.options.checkAssets);
    if (!app.options.checkAssets) AudioClip::preloadAll();
    if (app.options.checkAssets) {
        AssetCheck::add("sounds", [] { return AudioClip::checkAll(); });
        AssetCheck::addNameCheck(AssetKind::Sound, [](const std::string& name) {
            return AudioClip::find(name) != nullptr;
        });
    }
}

}  // namespace gunline
