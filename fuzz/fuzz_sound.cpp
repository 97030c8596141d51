// Sound definitions: read or refused with a SynthError; what is read renders (at a low rate,
// so that each input stays quick) within the limits the reader enforces.
#include "FuzzMain.h"
#include "platform/audio/Synth.h"
#include "platform/core/ContentFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gunline::fuzz::setUp();
    try {
        auto def = gunline::SynthDefinition::fromJson(gunline::parseJson(gunline::fuzz::text(data, size), "fuzz.json"),
                                                      "fuzz.json");
        gunline::renderSynth(def, 200);
    } catch (const gunline::SynthError&) {
    } catch (const gunline::ContentError&) {
    }
    return 0;
}
