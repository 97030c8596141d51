/*
 * Connects a scene component to the audio system: it resolves clip names, traces each start and
 * passes the voice on with itself as owner. The voice of its own clip is remembered in main_,
 * where 0 means none; one-shots are not tracked here and are reached through the owner.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"

namespace gunline {

// Voices hold a plain pointer to their source and read its volume every frame, so none may outlive
// it.
AudioSource::~AudioSource() {
    if (AudioSystem* a = AudioSystem::current()) a->stopAllOf(this);
}

void AudioSource::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, clip);
    GUNLINE_FIELD(f, volume);
    GUNLINE_FIELD(f, pitch);
    GUNLINE_FIELD(f, loop);
    GUNLINE_FIELD(f, mute);
    GUNLINE_FIELD(f, playOnAwake);
    static constexpr EnumName kGroups[] = {{"Effects", 0}, {"Music", 1}};
    int g = static_cast<int>(group);
    f.visitEnum("group", g, kGroups);
    group = static_cast<AudioGroup>(g);
}

void AudioSource::OnEnable() {
    if (playOnAwake) play();
}

void AudioSource::OnDisable() {
    stop();
}

VoiceId AudioSource::startVoice(std::string_view clipName, float volumeScale, bool looping,
                                bool oneShot) {
    // A missing clip ends here, before the trace; a found one is traced even when no audio system
    // is running.
    auto c = AudioClip::find(clipName);
    if (!c) return 0;
    if (TraceEvent ev = trace("sound")) {
        ev.add("clip", clipName).add("source", object().name());
        if (oneShot) ev.add("oneShot", true);
        if (looping) ev.add("loop", true);
        if (mute) ev.add("mute", true);
    }
    AudioSystem* a = AudioSystem::current();
    return a ? a->play(this, std::move(c), volumeScale, pitch, looping) : 0;
}

void AudioSource::play() {
    // Stops just the previous run of the clip, so one-shots keep sounding. An id that has already
    // ended is harmless, as stop ignores unknown ids.
    if (AudioSystem* a = AudioSystem::current(); a && main_) a->stop(main_);
    main_ = startVoice(clip.name, 1, loop, false);
}

void AudioSource::playOneShot(std::string_view clipName, float volumeScale) {
    startVoice(clipName, volumeScale, false, true);
}

void AudioSource::stop() {
    if (AudioSystem* a = AudioSystem::current()) a->stopAllOf(this);
    main_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioSystem* a = AudioSystem::current();
    return a && main_ && a->playing(main_);
}

GUNLINE_REGISTER_COMPONENT(AudioSource);

}  // namespace gunline
