#include "platform/app/Options.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace gunline {
namespace {

bool toLong(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool toDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

}  // namespace

std::string usage() {
    return R"(Usage: gunline [options]

Gunline, a side-scrolling run-and-gun game. With no options it opens a window at the title.

Running
  --headless                 no window and no audio device; fixed 60 Hz frames, as fast as possible
  --fullscreen, --windowed   start full screen or in a window (F11 and Alt+Enter switch)
  --scene NAME               start in this scene (HomeScene, MainScene, GamePlay, LoadingScene, ...)
  --level N                  start straight in level N (1-45), as if chosen on the level select
  --difficulty D             0 Easy, 1 Normal, 2 Hard (with --level)
  --hero H                   hero number (with --level)
  --level-file FILE.tmx      play this Tiled map in place of the level's own
  --frames N                 stop after N frames
  --seconds S                stop after S seconds of running (pause and slow motion count)
  --seed N                   seed of the game's random generator (default 1 headless)
  --bot                      the autoplayer runs, jumps and fires through a level

Input and output
  --input FILE               scripted input, JSON lines ({"t":1.0,"axis":1}, {"t":1.5,"press":"jump"}, ...)
  --record FILE              write this run's input in the same format, to replay it
  --save-dir DIR             where the preference store lives (default: the XDG data folder)
  --prefs FILE               JSON object of keys to write into the store before the game starts
  --trace FILE               JSON lines of game events
  --state FILE               at exit, JSON of the game-wide data, the store, the camera and every object
  --screenshot FILE@FRAME    render that frame offscreen to a PNG (repeatable; works headless)
  --check-assets             load and check every template, scene, level, skeleton and sound
  --assets DIR               read the game's content from DIR
  --verbose                  write debug lines to the log

  --help                     this text
  --version                  the game's version
)";
}

std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    using Handler = std::function<bool(const std::string&)>;
    auto text = [](std::string& field) { return Handler([&field](const std::string& v) { return field = v, true; }); };
    auto integer = [](auto& field) {
        return Handler([&field](const std::string& v) {
            long n;
            if (!toLong(v, n)) return false;
            field = static_cast<std::remove_reference_t<decltype(field)>>(n);
            return true;
        });
    };
    std::map<std::string, Handler> withValue = {
        {"--scene", text(o.scene)},
        {"--level", integer(o.level)},
        {"--difficulty", integer(o.difficulty)},
        {"--hero", integer(o.hero)},
        {"--level-file", text(o.levelFile)},
        {"--frames", integer(o.frames)},
        {"--seconds", [&](const std::string& v) { return toDouble(v, o.seconds) && o.seconds >= 0; }},
        {"--input", text(o.input)},
        {"--record", text(o.record)},
        {"--seed",
         [&](const std::string& v) {
             long n;
             if (!toLong(v, n) || n < 0 || n > 0xffffffffL) return false;
             o.seed = static_cast<uint32_t>(n);
             return true;
         }},
        {"--save-dir", text(o.saveDir)},
        {"--prefs", text(o.prefs)},
        {"--trace", text(o.trace)},
        {"--state", text(o.state)},
        {"--assets", text(o.assets)},
        {"--screenshot",
         [&](const std::string& v) {
             size_t at = v.rfind('@');
             long frame;
             if (at == std::string::npos || at == 0 || !toLong(v.substr(at + 1), frame) || frame < 0) return false;
             o.screenshots.push_back({v.substr(0, at), frame});
             return true;
         }},
    };
    std::map<std::string, bool*> flags = {
        {"--headless", &o.headless}, {"--fullscreen", &o.fullscreen}, {"--windowed", &o.windowed},
        {"--bot", &o.bot},           {"--check-assets", &o.checkAssets}, {"--verbose", &o.verbose},
        {"--help", &o.help},         {"-h", &o.help},                 {"--version", &o.version},
    };

    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i], value;
        bool inlineValue = false;
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        if (auto f = flags.find(arg); f != flags.end() && !inlineValue) {
            *f->second = true;
            continue;
        }
        auto h = withValue.find(arg);
        if (h == withValue.end()) {
            error = "unknown option " + arg + " (see --help)";
            return std::nullopt;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                error = arg + " needs a value (see --help)";
                return std::nullopt;
            }
            value = argv[++i];
        }
        if (!h->second(value)) {
            error = "bad value for " + arg + ": \"" + value + "\"";
            return std::nullopt;
        }
    }
    if (o.level != 0 && (o.level < 1 || o.level > 45)) {
        error = "--level takes a level number from 1 to 45";
        return std::nullopt;
    }
    if (o.difficulty != -1 && (o.difficulty < 0 || o.difficulty > 2)) {
        error = "--difficulty takes 0 (Easy), 1 (Normal) or 2 (Hard)";
        return std::nullopt;
    }
    if (o.fullscreen && o.windowed) {
        error = "--fullscreen and --windowed exclude each other";
        return std::nullopt;
    }
    return o;
}

}  // namespace gunline
