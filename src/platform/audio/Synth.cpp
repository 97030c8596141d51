/*
 * Turns a JSON sound definition into mono float samples in two stages. fromJson checks and reads
 * each field through Reader, filling layers whose notes already hold their final pitch and
 * duration, then checkWork bounds the cost before anything is rendered. renderSynth walks those
 * layers and notes, shapes an oscillator with envelope, adds the result into one buffer of doubles
 * and clips it at the end. seconds() decides how long the clip is for both stages, so the limit
 * checks and the buffer size agree.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/core/ContentFile.h"

namespace gunline {
namespace {

using nlohmann::json;

// Reads fields with their checks; each failure throws a SynthError naming the file and the JSON
// path. An empty path means the top level. It keeps a reference to the file name, so it must not
// outlive that string.
struct Reader {
    const std::string& file;
    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        throw SynthError(file + ": " + (path.empty() ? "" : path + ": ") + what);
    }
    // An absent key gives the fallback, which is not checked against the range; a key of the wrong
    // type is an error, not a fallback.
    double number(const json& j, const char* key, const std::string& path, double fallback,
                  double lo, double hi) const {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        std::string at = path.empty() ? key : path + "." + key;
        if (!it->is_number()) fail(at, "expected a number");
        double v = it->get<double>();
        // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
        // too.
        if (!(v >= lo && v <= hi)) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "expected a number from %g to %g", lo, hi);
            fail(at, buf);
        }
        return v;
    }
    // Refuses misspelt keys, which would otherwise leave the default in force without a word.
    void onlyKeys(const json& j, const std::string& path,
                  std::initializer_list<const char*> keys) const {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (std::find_if(keys.begin(), keys.end(), [&k](const char* a) { return k == a; }) ==
                keys.end())
                fail(path.empty() ? k : path + "." + k, "unknown key");
        }
    }
    // "note" wins when both keys are given, and "frequency" is then not looked at. A note that is
    // not a string counts as 0 and so meets the same error as an unknown name.
    double frequency(const json& j, const std::string& path, double fallback) const {
        if (auto it = j.find("note"); it != j.end()) {
            double f = it->is_string() ? noteFrequency(it->get<std::string>()) : 0;
            if (f <= 0)
                fail(path.empty() ? "note" : path + ".note",
                     "expected a note name such as \"A4\" or \"C#5\"");
            return f;
        }
        return number(j, "frequency", path, fallback, 1, 20000);
    }
};

// Must stay in the order of enum Wave: readLayer casts the index found here to the enum, so "saw"
// at 2 becomes Wave::Saw.
constexpr const char* kWaveNames[] = {"square", "sine", "saw", "triangle", "noise"};

// Reads one layer and settles what its notes inherit, so that rendering needs no fallbacks of its
// own. The result has at least one note.
SynthLayer readLayer(const Reader& r, const json& j, const std::string& path) {
    if (!j.is_object()) r.fail(path, "expected an object");
    SynthLayer layer;
    auto w = j.find("wave");
    if (w == j.end()) r.fail(path, "missing \"wave\" (square, sine, saw, triangle or noise)");
    std::string wave = w->is_string() ? w->get<std::string>() : "";
    auto found = std::find_if(std::begin(kWaveNames), std::end(kWaveNames),
                              [&](const char* n) { return wave == n; });
    if (found == std::end(kWaveNames))
        r.fail(path.empty() ? "wave" : path + ".wave",
               "expected square, sine, saw, triangle or noise");
    layer.wave = static_cast<Wave>(found - std::begin(kWaveNames));
    layer.duty = r.number(j, "duty", path, 0.5, 0.01, 0.99);
    layer.attack = r.number(j, "attack", path, 0.01, 0, 60);
    layer.decay = r.number(j, "decay", path, 0.05, 0, 60);
    layer.sustain = r.number(j, "sustain", path, 0.7, 0, 1);
    layer.release = r.number(j, "release", path, 0.1, 0, 60);
    layer.volume = r.number(j, "volume", path, 1, 0, 4);
    layer.delay = r.number(j, "delay", path, 0, 0, 600);

    // The pitch, sweep and duration that notes fall back to. The layer's volume stays out of it,
    // because renderSynth multiplies layer and note volume and would count it twice.
    SynthNote base;
    base.frequency = r.frequency(j, path, 440);
    base.endFrequency = r.number(j, "endFrequency", path, 0, 0, 20000);
    base.duration = r.number(j, "duration", path, 0.3, 0.001, 600);

    auto notes = j.find("notes");
    if (notes == j.end()) {
        layer.notes.push_back(base);
    } else {
        std::string at = path.empty() ? "notes" : path + ".notes";
        if (!notes->is_array() || notes->empty()) r.fail(at, "expected a list of notes");
        for (size_t i = 0; i < notes->size(); ++i) {
            const json& n = (*notes)[i];
            std::string np = at + "[" + std::to_string(i) + "]";
            if (!n.is_object()) r.fail(np, "expected an object");
            r.onlyKeys(n, np, {"at", "note", "frequency", "endFrequency", "duration", "volume"});
            SynthNote note;
            note.at = r.number(n, "at", np, 0, 0, 600);
            note.frequency = r.frequency(n, np, base.frequency);
            // A note with its own pitch and no sweep of its own does not take the layer's sweep.
            bool ownPitch = n.contains("note") || n.contains("frequency");
            note.endFrequency =
                r.number(n, "endFrequency", np, ownPitch ? 0 : base.endFrequency, 0, 20000);
            note.duration = r.number(n, "duration", np, base.duration, 0.001, 600);
            note.volume = r.number(n, "volume", np, 1, 0, 4);
            layer.notes.push_back(note);
        }
    }
    r.onlyKeys(j, path,
               {"wave", "frequency", "note", "endFrequency", "duty", "attack", "decay", "sustain",
                "release", "duration", "volume", "delay", "notes"});
    return layer;
}

/// ADSR level before the release: rise, fall to the sustain level, hold.
double held(const SynthLayer& l, double t) {
    // The strict comparisons also keep a zero attack or decay from dividing by zero, as its branch
    // is then not entered. With attack 0.01, decay 0.05 and sustain 0.7, t = 0.035 is halfway down
    // the decay and gives 0.85.
    if (t < l.attack) return t / l.attack;
    if (t < l.attack + l.decay) return 1 - (1 - l.sustain) * (t - l.attack) / l.decay;
    return l.sustain;
}

double envelope(const SynthLayer& l, double t, double duration) {
    // The release takes the note's last seconds, but never cuts into the attack.
    double gate = std::max(duration - l.release, std::min(l.attack, duration));
    if (t < gate) return held(l, t);
    double release = duration - gate;
    // The fall starts from the level reached at the gate, so a release that begins during the
    // decay makes no jump. When the attack fills the whole note, release is 0 and the division is
    // skipped.
    return release > 0 ? held(l, gate) * std::max(0.0, 1 - (t - gate) / release) : 0;
}

/// Rendering happens at load, in one frame: a sound whose work is far past anything real is
/// refused rather than blocking the game.
void checkWork(const Reader& r, const SynthDefinition& def) {
    size_t notes = 0;
    for (const SynthLayer& l : def.layers) notes += l.notes.size();
    if (notes > kMaxSynthNotes)
        r.fail("", "has " + std::to_string(notes) + " notes, more than the " +
                       std::to_string(kMaxSynthNotes) + " a sound may have");
    const double end = def.seconds();
    if (end > kMaxSynthSeconds)
        r.fail(def.length > 0 ? "length" : "",
               "lasts " + std::to_string(end) + " s, longer than the " +
                   std::to_string(int(kMaxSynthSeconds)) + " s a sound may last");
    // Overlapping notes are rendered one by one, so their times add up: ten notes of 100 s at once
    // cost 1000 s although the clip lasts 100. Only the part before the clip's end counts, as
    // renderSynth stops there.
    double sounding = 0;
    for (const SynthLayer& l : def.layers)
        for (const SynthNote& n : l.notes)
            sounding += std::max(0.0, std::min(n.duration, end - l.delay - n.at));
    if (sounding > kMaxSynthNoteSeconds)
        r.fail("", "its notes sound for " + std::to_string(int(sounding)) +
                       " s in all, more than the " + std::to_string(int(kMaxSynthNoteSeconds)) +
                       " s a sound may take to render");
}

}  // namespace

// Counts semitones from C within the octave, then converts to a MIDI number, where A4 is 69. "C#5"
// gives (5 + 1) * 12 + 1 = 73, four semitones above A4, or about 554.37 Hz. "Cb4" gives 59, the
// same as "B3", as the semitone may leave 0…11.
double noteFrequency(const std::string& name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int semitone = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    // A letter with an accidental but no octave, such as "A#", is not a note name.
    if (i >= name.size()) return 0;
    int octave = 0;
    bool negative = name[i] == '-';
    if (negative) ++i;
    if (i >= name.size()) return 0;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        octave = octave * 10 + (name[i] - '0');
        if (octave > 20) return 0;  // far above hearing, and no overflow on long digit runs
    }
    if (negative) octave = -octave;
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SynthDefinition SynthDefinition::fromJson(const json& j, const std::string& fileName) {
    Reader r{fileName};
    if (!j.is_object()) r.fail("", "expected an object with \"wave\" or \"layers\"");
    SynthDefinition def;
    def.volume = r.number(j, "volume", "", 1, 0, 4);
    def.length = r.number(j, "length", "", 0, 0, 600);
    if (auto layers = j.find("layers"); layers != j.end()) {
        if (!layers->is_array() || layers->empty()) r.fail("layers", "expected a list of layers");
        for (size_t i = 0; i < layers->size(); ++i)
            def.layers.push_back(readLayer(r, (*layers)[i], "layers[" + std::to_string(i) + "]"));
        r.onlyKeys(j, "", {"volume", "length", "layers"});
    } else {
        // One voice: the layer's fields at the top, besides the clip's own.
        json layer = j;
        // Both belong to the clip here. Left in, "length" would be refused by readLayer as
        // unknown, and "volume" would be applied twice, 0.5 sounding as 0.25.
        layer.erase("length");
        layer.erase("volume");
        def.layers.push_back(readLayer(r, layer, ""));
    }
    checkWork(r, def);
    return def;
}

// Failures to read or parse are rethrown as SynthError, so callers have one type to catch.
SynthDefinition SynthDefinition::load(const std::string& path) {
    try {
        return fromJson(parseJson(readContentFile(path, path), path), path);
    } catch (const ContentError& e) {
        throw SynthError(e.what());
    } catch (const json::exception& e) {
        throw SynthError(path + ": " + jsonWhat(e));
    }
}

double SynthDefinition::seconds() const {
    // A given length wins over the notes: a shorter one cuts them off, a longer one leaves silence
    // at the end.
    if (length > 0) return length;
    double end = 0;
    for (const SynthLayer& l : layers)
        for (const SynthNote& n : l.notes) end = std::max(end, l.delay + n.at + n.duration);
    return end;
}

size_t synthSampleCount(const SynthDefinition& def, int sampleRate) {
    // The small subtraction keeps a rounding error from adding a sample: 13230.0000000001 gives
    // 13230, not 13231. A real fraction of a sample still rounds up.
    return static_cast<size_t>(std::ceil(def.seconds() * sampleRate - 1e-9));
}

std::vector<float> renderSynth(const SynthDefinition& def, int sampleRate) {
    const double rate = sampleRate;
    std::vector<double> mix(synthSampleCount(def, sampleRate), 0.0);
    // A fixed seed makes each render of a definition repeat the same noise. The sequence runs on
    // through all layers and notes and advances for every wave, so changing an earlier square
    // layer also changes the noise of a later one.
    uint32_t seed = 0x9e3779b9u;
    for (const SynthLayer& layer : def.layers) {
        for (const SynthNote& note : layer.notes) {
            size_t start = static_cast<size_t>(std::llround((layer.delay + note.at) * rate));
            size_t count = static_cast<size_t>(std::llround(note.duration * rate));
            double f0 = note.frequency,
                   f1 = note.endFrequency > 0 ? note.endFrequency : note.frequency;
            // The sweep multiplies the pitch evenly over time: from 440 to 880 Hz the ratio is 2
            // and halfway the pitch is about 622 Hz. Without a sweep it is 1.
            double ratio = f1 / f0;
            double phase = 0, noise = 0;
            double gain = layer.volume * note.volume;
            // Notes running past the clip's end are cut, and one starting after it adds nothing.
            for (size_t i = 0; i < count && start + i < mix.size(); ++i) {
                double t = static_cast<double>(i) / rate;
                double f = f0 * std::pow(ratio, t / note.duration);
                double v = 0;
                switch (layer.wave) {
                    case Wave::Sine:
                        v = std::sin(2 * M_PI * phase);
                        break;
                    case Wave::Square:
                        v = phase < layer.duty ? 1 : -1;
                        break;
                    case Wave::Saw:
                        v = 2 * phase - 1;
                        break;
                    case Wave::Triangle:
                        v = 1 - 4 * std::fabs(phase - 0.5);
                        break;
                    case Wave::Noise:
                        v = noise;
                        break;
                }
                mix[start + i] += v * envelope(layer, t, note.duration) * gain;
                // Phase counts periods, 0 to 1, and is summed sample by sample, so the wave stays
                // continuous while the frequency sweeps.
                phase += f / rate;
                // The first sample also draws a noise value; otherwise noise would stay at 0 for
                // its whole first period. Taking off the floor rather than 1 covers frequencies
                // that pass several periods in one sample.
                if (phase >= 1 || i == 0) {
                    phase -= std::floor(phase);
                    // Sample-and-hold noise: a new value at every period of the frequency.
                    seed = seed * 1664525u + 1013904223u;
                    noise = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
                }
            }
        }
    }
    std::vector<float> out(mix.size());
    // Volume comes before the clamp, so two full layers summing to 2 at volume 0.5 come out as 1,
    // unclipped.
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<float>(std::clamp(mix[i] * def.volume, -1.0, 1.0));
    return out;
}

}  // namespace gunline
