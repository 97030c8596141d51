// Synth definitions: what they render to, and the error a damaged one gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"

using namespace gunline;
using nlohmann::json;

namespace {

// Renders small JSON synth definitions to samples and measures the signal instead of comparing
// stored waveforms: the vector's size gives the length, peak() the level and zeroCrossings() the
// pitch. Damaged or oversized definitions go straight to SynthDefinition::fromJson, and the text
// of the SynthError is compared with a table. One test loads the shipped clips through AudioClip.
constexpr int kRate = 44100;

// Validates first, then renders; a definition that is refused throws out of the calling test. The
// name "test.json" is what error messages begin with.
std::vector<float> render(const char* text) {
    return renderSynth(SynthDefinition::fromJson(json::parse(text), "test.json"), kRate);
}

// Largest absolute sample, so a negative swing counts as much as a positive one; 0 for an empty
// range.
float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

int zeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}

TEST(Synth, LengthAndPeakFollowDurationAndVolume) {
    // No attack, decay or release and a sustain of 1 keep the envelope flat, so the peak is the
    // volume itself.
    auto s = render(R"({"wave":"sine","frequency":440,"attack":0,"decay":0,"sustain":1,"release":0,
                        "duration":0.25,"volume":0.5})");
    EXPECT_EQ(s.size(), 11025u);
    EXPECT_NEAR(peak(s), 0.5f, 0.01f);
    // 440 Hz for a quarter second crosses zero twice per period.
    EXPECT_NEAR(zeroCrossings(s, 0, s.size()), 220, 2);
}

TEST(Synth, PitchSweepRaisesZeroCrossings) {
    auto flat = render(R"({"wave":"square","frequency":200,"duration":1,"sustain":1,"release":0})");
    auto up = render(
        R"({"wave":"square","frequency":200,"endFrequency":800,"duration":1,"sustain":1,"release":0})");
    ASSERT_EQ(flat.size(), up.size());
    size_t half = flat.size() / 2, end = flat.size();
    // Half a second holds 100 periods of 200 Hz with two crossings each, so 200. For the sweep,
    // 577 periods a second make about 288 periods in the half second, which is again 577
    // crossings.
    EXPECT_NEAR(zeroCrossings(flat, half, end), 200, 3);
    // Exponential 200→800 Hz: the second half runs from 400 to 800 Hz, about 577 periods a second.
    EXPECT_NEAR(zeroCrossings(up, half, end), 577, 6);
    EXPECT_LT(zeroCrossings(up, 0, half), zeroCrossings(up, half, end));
}

TEST(Synth, EnvelopeShapesTheNote) {
    // A square wave stays at full swing, so the peak of a short window reads the envelope
    // directly. The note rises until 0.1 s, falls to 0.5 by 0.2 s, holds until 0.8 s and fades out
    // by 1 s: the release lies inside the duration.
    auto s = render(R"({"wave":"square","frequency":100,"attack":0.1,"decay":0.1,"sustain":0.5,
                        "release":0.2,"duration":1})");
    // t must stay at least 220 samples away from both ends of the note, or the window leaves the
    // vector.
    auto level = [&](double t) {
        // The loudest sample within 5 ms either side of t.
        size_t i = static_cast<size_t>(t * kRate);
        return peak(std::vector<float>(s.begin() + static_cast<long>(i - 220),
                                       s.begin() + static_cast<long>(i + 220)));
    };
    // The window's loudest sample is its latest one while the level climbs, about 0.55 at 0.055 s,
    // hence the wider tolerance.
    EXPECT_NEAR(level(0.05), 0.5f, 0.06f);    // halfway up the attack
    EXPECT_NEAR(level(0.1), 1.0f, 0.03f);     // the top
    EXPECT_NEAR(level(0.5), 0.5f, 0.02f);     // sustain
    EXPECT_NEAR(level(0.85), 0.375f, 0.03f);  // a quarter into the release
    EXPECT_NEAR(level(0.9), 0.25f, 0.03f);    // halfway down the release
    EXPECT_LT(std::fabs(s.back()), 0.01f);
}

TEST(Synth, NotesAndLayersAddUpAndSetTheLength) {
    auto def = SynthDefinition::fromJson(json::parse(R"({
        "layers": [
          {"wave":"sine","duration":0.2,"notes":[{"at":0,"note":"A4"},{"at":0.5,"frequency":880}]},
          {"wave":"noise","frequency":4000,"delay":1.0,"duration":0.1}
        ]})"),
                                         "test.json");
    // The length is the latest end of any note: the first layer's second note ends at 0.5 + 0.2 =
    // 0.7 s, the delayed noise at 1.0 + 0.1 = 1.1 s.
    EXPECT_DOUBLE_EQ(def.seconds(), 1.1);
    ASSERT_EQ(def.layers[0].notes.size(), 2u);
    EXPECT_NEAR(def.layers[0].notes[0].frequency, 440, 1e-9);
    auto s = renderSynth(def, kRate);
    EXPECT_EQ(s.size(), static_cast<size_t>(1.1 * kRate + 0.5));
    // From 0.3 to 0.4 s nothing sounds: the first note ended at 0.2 s and the next begins at 0.5
    // s. Silence has to be exactly 0.
    EXPECT_EQ(peak(std::vector<float>(s.begin() + kRate * 3 / 10, s.begin() + kRate * 4 / 10)),
              0.0f)
        << "gap";
    EXPECT_GT(peak(std::vector<float>(s.begin() + kRate * 102 / 100, s.end())), 0.2f)
        << "noise layer";
}

// Attack and release ask for 0.11 s of a 0.1 s note; the peak shows that the fade does not swallow
// the rise.
TEST(Synth, ReleaseLongerThanTheNoteKeepsTheAttack) {
    // A 0.1 s blip with the default 0.1 s release must still sound.
    auto s = render(R"({"wave":"noise","frequency":4000,"attack":0.01,"duration":0.1})");
    EXPECT_GT(peak(s), 0.5f);
}

TEST(Synth, NoteNames) {
    EXPECT_NEAR(noteFrequency("A4"), 440, 1e-9);
    // Each semitone is a factor of 2^(1/12) from A4: C4 lies nine below, 440 × 2^(-9/12) =
    // 261.626.
    EXPECT_NEAR(noteFrequency("C4"), 261.626, 1e-3);
    EXPECT_NEAR(noteFrequency("C#5"), 554.365, 1e-3);
    EXPECT_NEAR(noteFrequency("Eb3"), 155.563, 1e-3);
    // A name that cannot be read gives 0 and no exception; the definition reader reports such a
    // note as an error with its place.
    for (const char* bad : {"", "H4", "A", "A#", "Ax", "4A"})
        EXPECT_EQ(noteFrequency(bad), 0) << bad;
}

TEST(Synth, DamagedDefinitionsNameFileAndPlace) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The inputs are valid JSON, so the failures come from the definition reader. Indexes in the
    // reported place count from 0: layers[1] is the second layer.
    const Case cases[] = {
        {R"([1])", "test.json: expected an object"},
        {R"({"frequency":440})", "test.json: missing \"wave\""},
        {R"({"wave":"buzz"})", "test.json: wave: expected square, sine"},
        {R"({"wave":"sine","frequency":"high"})", "test.json: frequency: expected a number"},
        {R"({"wave":"sine","sustain":2})", "test.json: sustain: expected a number from 0 to 1"},
        {R"({"wave":"sine","pitch":2})", "test.json: pitch: unknown key"},
        {R"({"layers":[]})", "test.json: layers: expected a list of layers"},
        {R"({"layers":[{"wave":"sine"},{"wave":7}]})",
         "test.json: layers[1].wave: expected square"},
        {R"({"layers":[{"wave":"sine","notes":[{"at":0},{"note":"Z9"}]}]})",
         "test.json: layers[0].notes[1].note: expected a note name"},
        {R"({"layers":[{"wave":"sine","notes":[{"at":-1}]}]})",
         "test.json: layers[0].notes[0].at: expected a number"},
    };
    for (const Case& c : cases) {
        try {
            SynthDefinition::fromJson(json::parse(c.json), "test.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const SynthError& e) {
            // rfind from position 0 matches only at the start, so a table entry may leave out the
            // end of the message.
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u)
                << c.json << " gave: " << e.what();
        }
    }
}

TEST(Synth, ShippedSoundsLoad) {
    auto problems = AudioClip::checkAll();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    auto coin = AudioClip::find("fx_coin_pick");
    ASSERT_TRUE(coin);
    EXPECT_GT(coin->length(), 0.2);
    EXPECT_GT(peak(coin->samples()), 0.3f);
    EXPECT_EQ(AudioClip::find("Main_Menu")->length(), 3.2);
}

}  // namespace

// Limits apply to the whole length and to the summed time of the notes. With "length" 100, the 200
// notes of 600 s count for 100 s each, 20000 s in all, so that case fails on the sum although its
// length passes.
TEST(Synth, WorkFarPastAnyRealSoundIsRefused) {
    std::string notes;
    for (int i = 0; i < 200; ++i)
        notes += std::string(i ? "," : "") + R"({"at": 0, "duration": 600})";
    struct Case {
        std::string json;
        const char* expected;
    } cases[] = {
        {R"({"wave": "sine", "notes": [)" + notes + "]}", "lasts 600"},
        {R"({"wave": "sine", "length": 100, "notes": [)" + notes + "]}",
         "its notes sound for 20000 s in all"},
        {R"({"wave": "sine", "length": 200})", "length: lasts 200"},
    };
    for (const Case& c : cases) {
        try {
            SynthDefinition::fromJson(json::parse(c.json), "test.json");
            ADD_FAILURE() << c.expected << ": accepted";
        } catch (const SynthError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // Octaves are read without overflow, however long the digits run.
    EXPECT_EQ(noteFrequency("C99999999999"), 0);
    EXPECT_EQ(noteFrequency("A-99999999999"), 0);
    EXPECT_NEAR(noteFrequency("A4"), 440, 1e-9);
}
