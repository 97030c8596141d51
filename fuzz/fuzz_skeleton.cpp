// Skeletons: any bytes are read or refused with a SkeletonError.
#include "FuzzMain.h"
#include "platform/anim/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gunline::fuzz::setUp();
    try {
        gunline::SkeletonData::parse(gunline::fuzz::text(data, size), "skeletons/fuzz.json");
    } catch (const gunline::SkeletonError&) {
    }
    return 0;
}
