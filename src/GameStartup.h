#pragma once
// The game's start-up above the engine: its parts and its tools, in order (GameStartup.cpp).

#include "platform/app/Options.h"
#include "platform/app/Startup.h"

namespace gunline {

/// The game's parts, then the tools (the bot, the demo scene, the asset check).
StartupLayers gameStartup();

/// Runs the game as the options say; returns the process's exit code.
int runGame(const Options& options);

}  // namespace gunline
