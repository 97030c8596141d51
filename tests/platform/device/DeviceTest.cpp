// The device's language from the locale, and which addresses may be opened.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/device/Device.h"

using namespace gunline;
using L = SystemLanguage;

namespace {

// The rows cover the rules: letter case, encoding and "@" suffix do not matter, and several codes
// may share one language. Chinese also depends on script or region, and the script outranks the
// region, so "zh-Hant-CN" is Traditional despite CN. Codes without an entry, and text too short to
// be a code, give Unknown.
TEST(DeviceLanguage, LocaleNamesMapToTheGamesLanguages) {
    struct Row {
        const char* locale;
        L language;
    };
    const Row rows[] = {
        {"pt_BR.UTF-8", L::Portuguese},
        {"pt", L::Portuguese},
        {"de_DE@euro", L::German},
        {"en_US.UTF-8", L::English},
        {"EN_gb", L::English},
        {"zh", L::Chinese},
        {"zh_CN.UTF-8", L::ChineseSimplified},
        {"zh_SG", L::ChineseSimplified},
        {"zh-Hans", L::ChineseSimplified},
        {"zh_TW.UTF-8", L::ChineseTraditional},
        {"zh_HK", L::ChineseTraditional},
        {"zh-Hant-CN", L::ChineseTraditional},
        {"he_IL", L::Hebrew},
        {"iw", L::Hebrew},
        {"id_ID", L::Indonesian},
        {"be_BY", L::Belarusian},
        {"nb_NO", L::Norwegian},
        {"nn_NO", L::Norwegian},
        {"sr_RS@latin", L::SerboCroatian},
        {"hr_HR", L::SerboCroatian},
        {"fo_FO", L::Faroese},
        {"eu_ES", L::Basque},
        {"vi_VN", L::Vietnamese},
        {"uk_UA", L::Ukrainian},
        {"ga_IE", L::Unknown},
        {"", L::Unknown},
        {"x", L::Unknown},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Device::languageFromLocale(r.locale), r.language)
            << r.locale << " gave " << Device::languageName(Device::languageFromLocale(r.locale));
}

// Unsets one environment variable for its lifetime and puts the earlier state back at the end,
// even when an assertion leaves the test early.
class EnvGuard {
  public:
    explicit EnvGuard(const char* name) : name_(name) {
        // The value is copied before unsetenv, because the pointer from getenv may not stay valid
        // once the environment changes.
        if (const char* v = std::getenv(name)) old_ = v;
        unsetenv(name);
    }
    ~EnvGuard() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals used here
    // do.
    const char* name_;
    // Empty means the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

TEST(DeviceLanguage, EnvironmentOrder) {
    // Clears all four variables first, so the settings of the machine running the test cannot
    // decide the result. Each step below then adds one that outranks those before it.
    EnvGuard a("LANGUAGE"), b("LC_ALL"), c("LC_MESSAGES"), d("LANG");
    EXPECT_EQ(Device::systemLanguage(), L::Unknown);
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Device::systemLanguage(), L::French);
    setenv("LC_MESSAGES", "it_IT.UTF-8", 1);
    EXPECT_EQ(Device::systemLanguage(), L::Italian);
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Device::systemLanguage(), L::Italian) << "the C locale names no language";
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Device::systemLanguage(), L::Japanese);
    // LANGUAGE holds a colon-separated list, and its first entry, "pl", wins over LC_ALL.
    setenv("LANGUAGE", "pl:en_US", 1);
    EXPECT_EQ(Device::systemLanguage(), L::Polish);
}

TEST(DeviceUrl, OnlyWebAddressesAreOpened) {
    for (const char* ok :
         {"https://example.org/game", "http://example.org", "HTTPS://example.org/a?b=c&d=e"})
        EXPECT_TRUE(Device::isWebAddress(ok)) << ok;
    // Besides other schemes, these fail for a missing host, a host that begins with a dash, or a
    // space or line break anywhere in the address.
    for (const char* bad :
         {"market://details?id=game", "file:///etc/passwd", "javascript:alert(1)",
          "ftp://example.org", "https://", "https:///path", "http://-n", "https://example.org/a b",
          "example.org", "https://example.org/\n--help", ""})
        EXPECT_FALSE(Device::isWebAddress(bad)) << bad;
    // Headless must be on before openUrl gets an acceptable address, or the test would start a
    // browser.
    Device::setHeadless(true);
    EXPECT_FALSE(Device::openUrl("file:///etc/passwd"));
    EXPECT_TRUE(Device::openUrl("https://example.org/game")) << "headless: nothing is started";
    // The setting is static and would otherwise carry over into later tests.
    Device::setHeadless(false);
}

TEST(DeviceScreen, ResolutionWithoutADisplay) {
    Device::setHeadless(true);
    // In headless mode the size is a fixed 1280 by 720, so the result does not depend on a screen.
    EXPECT_EQ(Device::screenResolution(), (ScreenSize{1280, 720}));
    Device::setHeadless(false);
}

}  // namespace
