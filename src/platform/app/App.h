#pragma once

#include "platform/app/Options.h"
#include "platform/app/Startup.h"

namespace gunline {

/// Runs the engine with the layers above it as the options say; returns the process's exit
/// code. The game's own front is runGame (GameStartup.h).
int runApp(const Options& options, const StartupLayers& layers);

/// Where the packaged content lives: --assets; the installed game's share/gunline beside the
/// program's bin folder; $GUNLINE_ASSETS; assets beside the program or its build folder; or the
/// source tree the program was built from.
std::string findAssetsDir(const Options& options, const char* argv0);

}  // namespace gunline
