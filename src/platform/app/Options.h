#pragma once
// The command line of build/gunline (see --help).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gunline {

struct Screenshot {
    std::string file;
    long frame = 0;
};

struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool windowed = false;
    std::string scene;                    ///< --scene NAME
    int level = 0;                        ///< --level N (0: not given)
    int difficulty = -1;                  ///< --difficulty D (0 Easy, 1 Normal, 2 Hard)
    int hero = -1;                        ///< --hero H
    std::string levelFile;                ///< --level-file FILE.tmx
    long frames = -1;                     ///< --frames N
    double seconds = -1;                  ///< --seconds S (game time)
    std::string input;                    ///< --input FILE
    std::string record;                   ///< --record FILE
    bool bot = false;                     ///< --bot
    std::optional<uint32_t> seed;         ///< --seed N
    std::string saveDir;                  ///< --save-dir DIR
    std::string prefs;                    ///< --prefs FILE
    std::string trace;                    ///< --trace FILE
    std::string state;                    ///< --state FILE
    std::vector<Screenshot> screenshots;  ///< --screenshot FILE@FRAME (repeatable)
    bool checkAssets = false;             ///< --check-assets
    std::string assets;                   ///< --assets DIR (default: the packaged assets)
    bool verbose = false;                 ///< --verbose: debug lines in the log
    bool help = false;
    bool version = false;
};

/// Parses argv. On a bad command line returns nullopt and sets `error`.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);
/// The --help text.
std::string usage();

}  // namespace gunline
