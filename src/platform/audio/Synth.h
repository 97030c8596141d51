#pragma once
// The game's sounds and short music loops are synth definitions, JSON in assets/sounds/NAME.json,
// rendered to samples when the clip is loaded. A definition is one voice or a list of layers:
//
//     {
//       "volume": 0.8,                  gain of the whole clip, 0…1 (default 1)
//       "length": 2.0,                  seconds; default: until the last note ends
//       "layers": [                     or give one layer's fields at the top level
//         {
//           "wave": "square",           square | sine | saw | triangle | noise
//           "frequency": 440,           Hz at the start of a note (noise: new values per second)
//           "endFrequency": 880,        Hz at its end, swept exponentially (default: no sweep)
//           "duty": 0.5,                square only: the high part of each period, 0…1
//           "attack": 0.01,             seconds to full level
//           "decay": 0.05,              seconds from full level down to the sustain level
//           "sustain": 0.7,             level held until the release, 0…1
//           "release": 0.1,             seconds to silence at the end of the note (never
//                                       cutting into the attack of a shorter note)
//           "duration": 0.3,            seconds a note lasts, release included
//           "volume": 1,                gain of this layer
//           "delay": 0,                 seconds from the clip's start to the layer's start
//           "notes": [                  optional: the layer's voice played once per note
//             {"at": 0, "note": "C4", "duration": 0.2},
//             {"at": 0.25, "frequency": 523.25, "endFrequency": 600, "volume": 0.5}
//           ]
//         }
//       ]
//     }
//
// A note takes the layer's values for whatever it does not give; "note" names a pitch
// ("A4" = 440 Hz, "C#5", "Eb3") in place of "frequency". Without "notes" the layer plays once.
// Layers add up; the sum is clipped to −1…1.

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gunline {

/// Limits no real sound comes near (the longest piece of music is a few seconds, looped).
inline constexpr size_t kMaxSynthNotes = 4096;
inline constexpr double kMaxSynthSeconds = 120;
inline constexpr double kMaxSynthNoteSeconds = 600;

class SynthError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Square, Sine, Saw, Triangle, Noise };

struct SynthNote {
    double at = 0;            ///< seconds after the layer's start
    double frequency = 440;   ///< Hz
    double endFrequency = 0;  ///< Hz, 0 = same as frequency
    double duration = 0.3;    ///< seconds, release included
    double volume = 1;
};

struct SynthLayer {
    Wave wave = Wave::Square;
    double duty = 0.5;
    double attack = 0.01;  ///< seconds
    double decay = 0.05;   ///< seconds
    double sustain = 0.7;  ///< level 0…1
    double release = 0.1;  ///< seconds
    double volume = 1;
    double delay = 0;  ///< seconds
    std::vector<SynthNote> notes;
};

struct SynthDefinition {
    double volume = 1;
    double length = 0;  ///< seconds, 0 = until the last note ends
    std::vector<SynthLayer> layers;

    /// Reads a definition; errors name `fileName` and the JSON path ("layers[1].wave: ...").
    static SynthDefinition fromJson(const nlohmann::json& j, const std::string& fileName);
    static SynthDefinition load(const std::string& path);
    /// Seconds from the start to the end of the last note (or `length`).
    double seconds() const;
};

/// Renders mono samples −1…1 at `sampleRate`.
/// How many samples renderSynth makes of `def` at `sampleRate`, without making them.
size_t synthSampleCount(const SynthDefinition& def, int sampleRate);
std::vector<float> renderSynth(const SynthDefinition& def, int sampleRate);

/// Hz of a note name such as "A4", "C#5" or "Eb3"; 0 if it is not one.
double noteFrequency(const std::string& name);

}  // namespace gunline
