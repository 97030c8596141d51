#pragma once
// AudioClip: a sound by name — assets/sounds/NAME.json (a synth definition, see Synth.h),
// NAME.wav or NAME.ogg — held as mono samples at kSampleRate.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gunline {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;  ///< Hz, every clip and the mixer

    AudioClip(std::string name, std::vector<float> samples)
        : name_(std::move(name)),
          samples_(std::move(samples)),
          length_(static_cast<double>(samples_.size()) / kSampleRate) {}

    const std::string& name() const { return name_; }
    /// Empty for clips loaded while samples are not kept.
    const std::vector<float>& samples() const { return samples_; }
    /// Seconds at pitch 1.
    double length() const { return length_; }

    /// With no audio device only a clip's length matters: clips loaded while this is off keep
    /// their length and drop their samples. On by default.
    static void setKeepSamples(bool keep);

    /// The named clip, loaded once and kept; null (logged once) if it is missing or damaged.
    static std::shared_ptr<const AudioClip> find(std::string_view name);
    /// Loads the named clip from the sounds folder; throws with the file and the place on damage.
    static std::shared_ptr<const AudioClip> load(std::string_view name);
    /// Loads every clip in the sounds folder; one line per problem.
    static std::vector<std::string> checkAll();
    /// Loads (synthesises) every clip under sounds/ into the cache now, so that no frame of
    /// play pays for one the first time it is heard. A clip that fails is logged once.
    static void preloadAll();
    /// Whether NAME is loaded (or known to be missing).
    static bool cached(std::string_view name);
    /// Puts a clip made elsewhere (the background loader) into the cache, unless one is there.
    static void install(std::shared_ptr<const AudioClip> clip);
    static void clearCache();

  private:
    std::string name_;
    std::vector<float> samples_;
    double length_;
};

}  // namespace gunline
