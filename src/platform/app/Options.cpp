/*
 * Turns the command line into an Options value, or into an error text that names the argument it
 * could not accept. Two tables drive the work: one maps each switch to a bool in the result, the
 * other maps each option that takes a value to a handler that checks and stores it. A single pass
 * over the arguments looks each one up and stops at the first bad one. The handlers and switch
 * pointers refer straight to the local result, so they are usable only inside the parse. The help
 * text is kept apart from the tables, and nothing ties the two together.
 */
#include "platform/app/Options.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace gunline {
namespace {

// The whole text must be a decimal number: "12x", "+5", " 5" and an empty string all fail, as does
// a value too big for 64 bits. "-5" passes, so callers check the range themselves.
bool toLong(const std::string& s, int64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// strtod reports success only through where it stopped, so the end must be the end of the text; an
// empty string would pass that test and is refused first. "inf" and "nan" get through, which
// leaves them to the caller's range check.
bool toDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

}  // namespace

std::string usage() {
    // A raw string, so the quotes in the JSON samples need no escapes, but a closing bracket
    // directly followed by a double quote would end it. The limits quoted here, such as 1-45 for
    // the level, repeat those in parseOptions and must be changed with them.
    return R"(Usage: gunline [options]

Gunline, a side-scrolling run-and-gun game. With no options it opens a window at the title.

Running
  --headless                 no window and no audio device; fixed 60 Hz frames, as fast as possible
  --fullscreen, --windowed   start full screen or in a window (F11 and Alt+Enter switch)
  --scene NAME               start in this scene (HomeScene, MainScene, GamePlay, LoadingScene, ...)
  --level N                  start straight in level N (1-45), as if chosen on the level select
  --difficulty D             0 Easy, 1 Normal, 2 Hard (with --level)
  --hero H                   hero number (with --level)
  --level-file FILE.tmx|DIR  play this Tiled map (or folder of colour images) in place of the level's own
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
  --assets DIR               read the game's content from DIR (default: share/gunline beside the
                             program's folder when installed, else $GUNLINE_ASSETS, else the
                             assets the program was built with)
  --verbose                  write debug lines to the log

  --help                     this text
  --version                  the game's version

Environment
  GUNLINE_ASSETS             the game's content folder, where no installed one is found
  GUNLINE_FONT               a .ttf file to draw the texts with (default: DejaVu Sans)
  XDG_DATA_HOME              the data folder: gunline/prefs.sqlite (the saved game and the
                             settings) and gunline/gamecontrollerdb.txt (extra pad mappings)
)";
}

std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    using Handler = std::function<bool(const std::string&)>;
    // Accepts any text, even an empty one, and so never fails; a repeated option overwrites the
    // earlier value.
    auto text = [](std::string& field) {
        return Handler([&field](const std::string& v) { return field = v, true; });
    };
    // Numbers are read as 64-bit and range-checked before they are narrowed, so that
    // 4294967298 is refused rather than wrapped to 2.
    std::string rangeError;
    auto integer = [&rangeError](auto& field, int64_t lo, int64_t hi, std::string range) {
        return Handler([&field, &rangeError, lo, hi, range](const std::string& v) {
            int64_t n;
            if (!toLong(v, n) || n < lo || n > hi) {
                rangeError = range;
                return false;
            }
            // The field is captured by reference, so its type is stripped of the reference to cast
            // to the plain integer type.
            field = static_cast<std::remove_reference_t<decltype(field)>>(n);
            return true;
        });
    };
    constexpr int64_t kMaxFrames = int64_t(1) << 40;
    std::map<std::string, Handler> withValue = {
        {"--scene", text(o.scene)},
        {"--level", integer(o.level, 1, 45, "a level number from 1 to 45")},
        {"--difficulty", integer(o.difficulty, 0, 2, "0 (Easy), 1 (Normal) or 2 (Hard)")},
        {"--hero", integer(o.hero, 0, 5, "a hero number from 0 to 5")},
        {"--level-file", text(o.levelFile)},
        {"--frames",
         integer(o.frames, 0, kMaxFrames, "a frame count from 0 to " + std::to_string(kMaxFrames))},
        {"--seconds",
         [&](const std::string& v) {
             rangeError = "a number of seconds from 0 to 1e9";
             // NaN fails both comparisons and infinity fails the upper one, so neither is
             // accepted.
             return toDouble(v, o.seconds) && o.seconds >= 0 && o.seconds <= 1e9;
         }},
        {"--input", text(o.input)},
        {"--record", text(o.record)},
        {"--seed",
         [&](const std::string& v) {
             int64_t n;
             rangeError = "a whole number from 0 to 4294967295";
             if (!toLong(v, n) || n < 0 || n > 0xffffffffL) return false;
             // Storing 0 still fills the optional, so an explicit seed of 0 differs from no seed
             // at all.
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
             int64_t frame;
             rangeError = "FILE@FRAME with a frame from 0 to " + std::to_string(kMaxFrames);
             if (at == std::string::npos || at == 0 || !toLong(v.substr(at + 1), frame) ||
                 frame < 0 || frame > kMaxFrames)
                 return false;
             o.screenshots.push_back({v.substr(0, at), frame});
             return true;
         }},
    };
    std::map<std::string, bool*> flags = {
        {"--headless", &o.headless},
        {"--fullscreen", &o.fullscreen},
        {"--windowed", &o.windowed},
        {"--bot", &o.bot},
        {"--check-assets", &o.checkAssets},
        {"--verbose", &o.verbose},
        {"--help", &o.help},
        {"-h", &o.help},
        {"--version", &o.version},
    };

    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i], value;
        bool inlineValue = false;
        // Splits at the first equals sign only: "--input=a=b" gives the value "a=b". Arguments
        // with a single dash are never split.
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // A switch written with a value, like "--bot=1", skips this branch, is not found among the
        // valued options either, and ends as an unknown option.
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
            // The next argument is taken whatever it looks like, so "--level -3" reaches the range
            // check instead of being read as an option.
            value = argv[++i];
        }
        // Some handlers set the range text before they know the outcome, so what an earlier
        // success left behind is dropped here.
        rangeError.clear();
        if (!h->second(value)) {
            error = "bad value for " + arg + ": \"" + value + "\"";
            if (!rangeError.empty()) error += " (expected " + rangeError + ")";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the order of the two does not matter.
    if (o.fullscreen && o.windowed) {
        error = "--fullscreen and --windowed exclude each other";
        return std::nullopt;
    }
    return o;
}

}  // namespace gunline
