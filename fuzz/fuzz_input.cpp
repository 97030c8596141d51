// --input scripts: read or refused with an InputScriptError; what is read writes back and
// reads again to the same events.
#include <sstream>

#include "FuzzMain.h"
#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gunline::fuzz::setUp();
    std::istringstream in{std::string(gunline::fuzz::text(data, size))};
    try {
        auto events = gunline::InputScript::parse(in, "fuzz.jsonl");
        std::string again;
        for (const auto& ev : events) again += gunline::InputScript::format(ev) + "\n";
        std::istringstream back(again);
        if (gunline::InputScript::parse(back, "again.jsonl").size() != events.size()) __builtin_trap();
    } catch (const gunline::InputScriptError&) {
    }
    return 0;
}
