#pragma once
// AudioSource: plays its clip (music, a loop) or any clip as a one-shot on top.
//
//     musicSource->clip.name = "Game_Play";
//     musicSource->play();
//     efxSource->playOneShot("fx_coin_pick");
//
// Every play writes a trace event {"ev":"sound","clip":"fx_coin_pick",...}. A muted source goes
// on playing silently, so unmuting brings the music back where it is.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

using VoiceId = uint32_t;

class AudioSource : public Behaviour {
    GUNLINE_COMPONENT(AudioSource)
  public:
    AssetField<AssetKind::Sound> clip;  ///< the clip play() plays
    float volume = 1;                   ///< 0…1, followed by playing voices
    float pitch = 1;                    ///< playback speed (1 = as made), taken when a voice starts
    bool loop = false;                  ///< play() repeats the clip until stop()
    bool mute = false;                  ///< silences every voice of this source
    bool playOnAwake = false;           ///< play() when the source starts running
    AudioGroup group = AudioGroup::Effects;  ///< whose group volume scales it (AudioListener)

    ~AudioSource() override;
    void describe(FieldVisitor& f) override;

    void OnEnable() override;
    void OnDisable() override;

    /// (Re)starts the clip from its beginning.
    void play();
    /// Plays `clipName` once, beside whatever this source plays; volume × `volumeScale`.
    void playOneShot(std::string_view clipName, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void stop();
    /// The clip (not a one-shot) is sounding.
    bool isPlaying() const;

  private:
    VoiceId startVoice(std::string_view clipName, float volumeScale, bool looping, bool oneShot);

    VoiceId main_ = 0;
};

}  // namespace gunline
