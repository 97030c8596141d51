/*
 * Finds a sound by name, decodes or synthesises it to mono floats, and shares the result through a
 * process-wide cache. Loading does the work uncached and throws; finding wraps it, remembers both
 * successes and failures, and turns an exception into one log line and a null. Whether samples are
 * kept is a global switch read at load time, so it has to be set before clips are first requested.
 * OGG files also need the mixer device open by then.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace gunline {
namespace {

namespace fs = std::filesystem;

struct Cache {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    // Names whose load threw; they are not tried again until the cache is cleared.
    std::set<std::string, std::less<>> failed;
};
Cache& cache() {
    static Cache c;
    return c;
}

/// Converts SDL audio of any format to mono float at the clips' rate.
std::vector<float> convert(const Uint8* data, Uint32 bytes, SDL_AudioFormat format, int channels,
                           int rate, const std::string& file) {
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate,
                                                 AUDIO_F32SYS, 1, AudioClip::kSampleRate);
    if (!stream) throw std::runtime_error(file + ": cannot convert the audio: " + SDL_GetError());
    SDL_AudioStreamPut(stream, data, static_cast<int>(bytes));
    // Without the flush the converter may hold back the last samples, and the available count
    // below would come out short.
    SDL_AudioStreamFlush(stream);
    std::vector<float> out(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
    int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(float)));
    SDL_FreeAudioStream(stream);
    // A failed read returns a negative count and yields an empty clip; a short one trims the
    // unused tail.
    out.resize(got > 0 ? static_cast<size_t>(got) / sizeof(float) : 0);
    return out;
}

std::vector<float> loadWav(const std::string& path) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &data, &bytes))
        throw std::runtime_error(path + ": cannot read the WAV file: " + SDL_GetError());
    // SDL owns the WAV buffer, so it is released on both paths: convert can throw too.
    try {
        auto out = convert(data, bytes, wav.format, wav.channels, wav.freq, path);
        SDL_FreeWAV(data);
        return out;
    } catch (...) {
        SDL_FreeWAV(data);
        throw;
    }
}

std::vector<float> loadOgg(const std::string& path) {
    // The decoder lives in the mixer, which converts to the opened device's format.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Fails when no device is open. The clip then has no samples and a length of 0.
    if (!Mix_QuerySpec(&rate, &format, &channels)) {
        Log::debug(path, ": no audio device, the clip stays silent");
        return {};
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) throw std::runtime_error(path + ": cannot read the OGG file: " + Mix_GetError());
    // The chunk is already in the device's format, so the queried values, not the file's own,
    // describe its bytes.
    auto out = convert(chunk->abuf, chunk->alen, format, channels, rate, path);
    Mix_FreeChunk(chunk);
    return out;
}

}  // namespace

namespace {
bool gKeepSamples = true;
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::load(std::string_view name) {
    // Sounds are named below the sounds folder, never outside it.
    if (name.find("..") != std::string_view::npos || name.starts_with('/'))
        throw std::runtime_error("\"" + std::string(name) +
                                 "\" is not a sound name (it leaves the sounds folder)");
    std::string base = assetPath("sounds/" + std::string(name));
    std::error_code ec;
    // The order of these tests sets the precedence: a definition in .json wins over a .wav of the
    // same name, and that over an .ogg.
    if (fs::exists(base + ".json", ec)) {
        SynthDefinition def = SynthDefinition::load(base + ".json");
        if (!gKeepSamples) {
            // Heard by no one: its length is all that is needed, and it needs no rendering.
            auto clip = std::make_shared<AudioClip>(std::string(name), std::vector<float>{});
            // The constructor derived a length of 0 from the empty samples, so it is replaced
            // here: 22050 samples at 44100 Hz give 0.5 s.
            clip->length_ = static_cast<double>(synthSampleCount(def, kSampleRate)) / kSampleRate;
            return clip;
        }
        return std::make_shared<AudioClip>(std::string(name), renderSynth(def, kSampleRate));
    }
    if (fs::exists(base + ".wav", ec))
        return std::make_shared<AudioClip>(std::string(name), loadWav(base + ".wav"));
    if (fs::exists(base + ".ogg", ec))
        return std::make_shared<AudioClip>(std::string(name), loadOgg(base + ".ogg"));
    throw std::runtime_error(base + ".json: no such sound (nor .wav or .ogg)");
}

void AudioClip::setKeepSamples(bool keep) {
    gKeepSamples = keep;
}

std::shared_ptr<const AudioClip> AudioClip::find(std::string_view name) {
    Cache& c = cache();
    // Clips are looked up before failures, so a clip installed after a failed load is still found.
    if (auto it = c.clips.find(name); it != c.clips.end()) return it->second;
    // An empty name means no sound and gives null without a log line.
    if (name.empty() || c.failed.count(name)) return nullptr;
    try {
        auto clip = load(name);
        // Recorded files are decoded in full to learn their length, then swapped for a copy
        // holding the name and length without the samples.
        if (!gKeepSamples) {
            auto bare = std::make_shared<AudioClip>(clip->name(), std::vector<float>{});
            bare->length_ = clip->length();
            clip = std::move(bare);
        }
        c.clips.emplace(std::string(name), clip);
        return clip;
    } catch (const std::exception& e) {
        Log::error(e.what());
        c.failed.emplace(name);
        return nullptr;
    }
}

// Calls load directly, not find, so that no cached result hides a problem and each message reaches
// the caller instead of the log. The cache is left untouched.
std::vector<std::string> AudioClip::checkAll() {
    std::vector<std::string> problems;
    std::error_code ec;
    fs::path dir = assetPath("sounds");
    if (!fs::is_directory(dir, ec)) return problems;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        std::string ext = entry.path().extension().string();
        if (ext != ".json" && ext != ".wav" && ext != ".ogg") continue;
        try {
            load(entry.path().stem().string());
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
    }
    return problems;
}

void AudioClip::preloadAll() {
    std::error_code ec;
    fs::path dir = assetPath("sounds");
    if (!fs::is_directory(dir, ec)) return;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        std::string ext = entry.path().extension().string();
        if (ext == ".json" || ext == ".wav" || ext == ".ogg") find(entry.path().stem().string());
    }
}

bool AudioClip::cached(std::string_view name) {
    return cache().clips.count(name) > 0 || cache().failed.count(name) > 0;
}

// A null clip is ignored, and emplace leaves an entry already under that name in place.
void AudioClip::install(std::shared_ptr<const AudioClip> clip) {
    if (clip) cache().clips.emplace(clip->name(), std::move(clip));
}

// Clips still held elsewhere live on through their shared pointers; forgetting the failures lets
// those names be tried again.
void AudioClip::clearCache() {
    cache().clips.clear();
    cache().failed.clear();
}

}  // namespace gunline
