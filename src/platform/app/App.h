#pragma once

#include "platform/app/Options.h"

namespace gunline {

/// Runs the game as the options say; returns the process's exit code.
int runApp(const Options& options);

/// Where the packaged content lives: --assets, $GUNLINE_ASSETS, beside the program, or the
/// source tree the program was built from.
std::string findAssetsDir(const Options& options, const char* argv0);

}  // namespace gunline
