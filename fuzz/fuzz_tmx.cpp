// Tiled maps: any bytes are read or refused with a TmxError, never anything else.
#include "FuzzMain.h"
#include "platform/assets/TmxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gunline::fuzz::setUp();
    try {
        // Beside the level maps, so that their tilesets and templates resolve.
        gunline::TmxReader::readString(std::string(gunline::fuzz::text(data, size)),
                                       std::string(GUNLINE_SOURCE_ASSETS) + "/levels/fuzz.tmx");
    } catch (const gunline::TmxError&) {
    }
    return 0;
}
