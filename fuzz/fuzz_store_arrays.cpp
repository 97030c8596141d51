// The store's array blocks: any text under a key decodes to an array or to nothing.
#include "FuzzMain.h"
#include "data/PlayerPrefsX.h"
#include "platform/store/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gunline::fuzz::setUp();
    static gunline::Prefs store;  // in memory
    static const bool installed = (store.makeCurrent(), true);
    (void)installed;
    std::string text(gunline::fuzz::text(data, size));
    std::vector<unsigned char> bytes;
    if (gunline::PlayerPrefsX::DecodeBase64(text, bytes)) (void)gunline::PlayerPrefsX::EncodeBase64(bytes);
    store.setString("a", text);
    (void)gunline::PlayerPrefsX::GetIntArray("a");
    (void)gunline::PlayerPrefsX::GetFloatArray("a");
    (void)gunline::PlayerPrefsX::GetBoolArray("a");
    (void)gunline::PlayerPrefsX::GetBool("a");
    return 0;
}
