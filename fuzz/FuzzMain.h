#pragma once
// Shared by the fuzz targets: quiet logs, and the packaged assets as the content root so that
// names met in an input (templates, skeletons) resolve as they do in the game.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace gunline::fuzz {

inline bool setUp() {
    static const bool done = [] {
        Log::setLevel(LogLevel::Error);
        Log::setConsoleLevel(static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1));
        setAssetsRoot(GUNLINE_SOURCE_ASSETS);
        return true;
    }();
    return done;
}

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace gunline::fuzz
