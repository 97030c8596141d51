// Scene files: any bytes give a scene whose problems are listed, never an exception.
#include "FuzzMain.h"
#include "platform/assets/SceneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gunline::fuzz::setUp();
    auto f = gunline::SceneFile::fromText(gunline::fuzz::text(data, size), "scenes/Fuzz.json");
    (void)f->problems();
    return 0;
}
