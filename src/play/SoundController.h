#pragma once
// SoundController: the music and effects sources for the whole run of the app. The first one
// created is kept across scene loads; any later one (each scene carries one, so that a scene
// started on its own has sound) destroys itself.
//
// A change of music crossfades: the new clip rises on a second music source while the old one
// falls, in real time, so that it goes on through a paused game. The music follows the stored
// sound setting ("KeyMusic") in every frame.

#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SoundController : public Behaviour {
    GUNLINE_COMPONENT(SoundController)
  public:
    static inline SoundController* Instance = nullptr;

    float lowPitchRange = 0.95f;   ///< pitch factor, lowest
    float highPitchRange = 1.05f;  ///< pitch factor, highest
    float crossfadeTime = 1.2f;    ///< s (real time) from one music to the next

    Ref<AudioSource> musicSource;
    Ref<AudioSource> efxSource;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// The menu's music in the menu scene, the zone's gameplay music elsewhere.
    void CheckBackGroundMusic();
    /// Plays `clip` at `volume` on the music source, crossfading from the music playing; the
    /// clip already playing only takes the new volume.
    void PlayMusic(const AssetName& clip, float volume);
    /// The music clip playing (or fading in), empty for none.
    std::string_view currentMusic() const;
    bool crossfading() const { return fadeLeft_ > 0; }

    /// Plays `clip` once on the effects source; skipped without a controller or a clip.
    static void PlayEfx(const AssetName& clip);
    /// The button-tap cue, which every button handler plays once.
    static void PlayButtonTap();

  private:
    Ref<AudioSource> fadeSource_;  ///< the second music source: the one fading out
    float targetVolume_ = 1;
    float fadeFromVolume_ = 0;  ///< the old music's volume when the fade began
    float fadeLeft_ = 0;        ///< s of crossfade to go
};

}  // namespace gunline
