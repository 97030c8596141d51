// Template files: any bytes give a template whose problems are listed, never an exception.
#include "FuzzMain.h"
#include "platform/assets/Template.h"
#include "platform/core/ContentFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gunline::fuzz::setUp();
    nlohmann::json doc;
    try {
        doc = gunline::parseJson(gunline::fuzz::text(data, size), "templates/Fuzz.json");
    } catch (const gunline::ContentError&) {
        return 0;
    }
    auto t = gunline::Template::fromJson(std::move(doc), "templates/Fuzz.json", "Fuzz");
    (void)t->problems();
    return 0;
}
