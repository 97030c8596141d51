#pragma once
// SoundController: the music and effects sources for the whole run of the app. The first one
// created is kept across scene loads; any later one (each scene carries one, so that a scene
// started on its own has sound) destroys itself.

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

    Ref<AudioSource> musicSource;
    Ref<AudioSource> efxSource;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnDestroy() override;

    /// The menu's music in the menu scene, gameplay's music elsewhere.
    void CheckBackGroundMusic();
    void PlayMusic(const AssetName& clip, float volume);

    /// Plays `clip` once on the effects source; skipped without a controller or a clip.
    static void PlayEfx(const AssetName& clip);
    /// The button-tap cue, which every button handler plays once.
    static void PlayButtonTap();
};

}  // namespace gunline
