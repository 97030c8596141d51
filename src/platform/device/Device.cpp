/*
 * Answers questions about the machine the game runs on, opens web pages and switches full screen.
 * Language detection goes from environment variables through a locale parser to an enumerator. A
 * web address must pass a check before a separate program is started with it. The functions share
 * two pieces of state, the headless flag and the full-screen hooks. startDevice fills the flag and
 * the window-mode choice from the backend and the command line; before it runs, the flag is false
 * and the run counts as one with a display.
 */
#include "platform/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <SDL.h>

#include "platform/app/Backend.h"
#include "platform/app/Startup.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

// POSIX leaves this declaration to the program. openUrl passes it on so that xdg-open gets the
// game's own environment.
extern char** environ;

namespace gunline {
namespace {

bool gHeadless = false;

// One row of the locale lookup. The code has to be lower case, because it is compared with text
// that went through lower(). Several codes may share a language. Chinese has no row, since
// languageFromLocale settles it before the search.
struct LanguageCode {
    const char* code;  ///< ISO 639 code as locales give it
    SystemLanguage language;
};
// Locale language codes to the game's languages. Serbian, Croatian and Bosnian are one
// language to the game; Norwegian Bokmål and Nynorsk are Norwegian.
constexpr LanguageCode kLanguages[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// Indexed by the enumerator's number, so the order has to follow SystemLanguage exactly, with
// Unknown last.
constexpr const char* kLanguageNames[] = {"Afrikaans",
                                          "Arabic",
                                          "Basque",
                                          "Belarusian",
                                          "Bulgarian",
                                          "Catalan",
                                          "Chinese",
                                          "ChineseSimplified",
                                          "ChineseTraditional",
                                          "Czech",
                                          "Danish",
                                          "Dutch",
                                          "English",
                                          "Estonian",
                                          "Faroese",
                                          "Finnish",
                                          "French",
                                          "German",
                                          "Greek",
                                          "Hebrew",
                                          "Hungarian",
                                          "Icelandic",
                                          "Indonesian",
                                          "Italian",
                                          "Japanese",
                                          "Korean",
                                          "Latvian",
                                          "Lithuanian",
                                          "Norwegian",
                                          "Polish",
                                          "Portuguese",
                                          "Romanian",
                                          "Russian",
                                          "SerboCroatian",
                                          "Slovak",
                                          "Slovenian",
                                          "Spanish",
                                          "Swedish",
                                          "Thai",
                                          "Turkish",
                                          "Ukrainian",
                                          "Vietnamese",
                                          "Unknown"};
// Catches a language added to only one of the two lists. It compares counts alone: two swapped
// names would still compile.
static_assert(std::size(kLanguageNames) == static_cast<size_t>(SystemLanguage::Unknown) + 1);

// tolower is undefined for negative values other than EOF, and UTF-8 bytes can be negative as
// plain char, hence the cast to unsigned char.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Drops codeset and modifier, lowers the rest and splits it at the first "_" or "-". "pt_BR.UTF-8"
// becomes "pt_br", then "pt" and "br", and the table gives Portuguese. "sr@latin" has no separator
// left and is looked up as "sr".
SystemLanguage Device::languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], also "zh-Hant-TW" as some desktops write it.
    std::string l = lower(locale.substr(0, locale.find_first_of(".@")));
    size_t sep = l.find_first_of("_-");
    std::string lang = l.substr(0, sep);
    // Without the npos test, npos + 1 would wrap to 0 and rest would be the whole text: plain "zh"
    // would then come out as simplified instead of Chinese without a region.
    std::string rest = sep == std::string::npos ? "" : l.substr(sep + 1);
    if (lang == "zh") {
        if (rest.empty()) return SystemLanguage::Chinese;
        // The script is found anywhere in the rest ("hant-tw"), but a territory has to be the
        // whole of it. "zh_Hans_HK" gives "hans_hk" and so stays simplified.
        if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    for (const LanguageCode& c : kLanguages)
        if (lang == c.code) return c.language;
    return SystemLanguage::Unknown;
}

// The first usable variable decides, even if its language is not in the table: LANGUAGE "xx" with
// LANG "de_DE" gives Unknown, not German.
SystemLanguage Device::systemLanguage() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string value = v;
        // LANGUAGE may hold a list in order of preference; "de:en" becomes "de". A list that
        // starts with a colon becomes empty and is passed over below.
        if (std::string_view(var) == "LANGUAGE") value = value.substr(0, value.find(':'));
        // rfind with position 0 is a prefix test, so "C.UTF-8" is skipped just like "C".
        if (value.empty() || value == "C" || value.rfind("C.", 0) == 0 || value == "POSIX")
            continue;
        return languageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

// The cast turns a negative number into a huge one, so one comparison covers both ends of the
// range.
const char* Device::languageName(SystemLanguage language) {
    auto i = static_cast<size_t>(language);
    return i < std::size(kLanguageNames) ? kLanguageNames[i] : "Unknown";
}

bool Device::isWebAddress(std::string_view url) {
    std::string l = lower(url.substr(0, 8));
    size_t schemeLength = l.rfind("https://", 0) == 0 ? 8 : l.rfind("http://", 0) == 0 ? 7 : 0;
    if (schemeLength == 0 || url.size() <= schemeLength) return false;
    // A host must follow, and nothing that a program could read as an option or a second word.
    if (url[schemeLength] == '/' || url[schemeLength] == '-') return false;
    // The unsigned type matters: as signed char, UTF-8 bytes from 0x80 up would be negative and be
    // refused as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

// True means that xdg-open was started, not that a page appeared. The address check comes before
// the headless branch, so headless runs refuse the same addresses.
bool Device::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        Log::warn("not opening \"", url, "\": only http and https addresses are opened");
        return false;
    }
    if (gHeadless) {
        trace("url_opened").add("url", url);
        Log::info("would open ", url);
        return true;
    }
    // A string_view need not end in a null byte and argv takes pointers to writable chars, hence
    // this copy and the program array.
    std::string address(url);
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so err and not errno goes to strerror.
    if (int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); err != 0) {
        Log::error("cannot open ", url, ": xdg-open could not be started (", std::strerror(err),
                   ")");
        return false;
    }
    trace("url_opened").add("url", url);
    // xdg-open hands the page to the browser and ends; reap it without holding up the frame.
    std::thread([pid] {
        // The detached thread can outlive openUrl, so it holds its own copy of pid. The exit
        // status is collected but not used.
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

// The fixed size is returned in three cases: a headless run, SDL video not initialised, or a
// failed query (SDL returns 0 for success).
ScreenSize Device::screenResolution() {
    if (!gHeadless && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
    }
    return {1280, 720};
}

namespace {
// switchTo carries out a change and query reports the real state; either may be empty. The field
// on holds the last requested state.
struct FullscreenHooks {
    std::function<void(bool)> switchTo;
    std::function<bool()> query;
    bool on = false;
    bool given = false;
};
// Built on the first call, so the setters work at whatever point of start-up they run.
FullscreenHooks& fullscreenHooks() {
    static FullscreenHooks h;
    return h;
}
}  // namespace

void Device::setFullscreen(bool on) {
    FullscreenHooks& h = fullscreenHooks();
    // Stored before the handler runs, so fullscreen() called from within it already gives the new
    // value when no query is installed.
    h.on = on;
    if (h.switchTo) h.switchTo(on);
    trace("fullscreen").add("on", on);
}

bool Device::fullscreen() {
    FullscreenHooks& h = fullscreenHooks();
    // An installed query wins over the stored request; the two can differ, for instance when a
    // switch did not succeed.
    return h.query ? h.query() : h.on;
}

// Calls neither function: a request made earlier stays stored and is not passed to the new
// handler. Empty functions bring back plain state keeping.
void Device::setFullscreenHandler(std::function<void(bool)> switchTo, std::function<bool()> query) {
    FullscreenHooks& h = fullscreenHooks();
    h.switchTo = std::move(switchTo);
    h.query = std::move(query);
}

bool Device::windowModeGiven() {
    return fullscreenHooks().given;
}
void Device::setWindowModeGiven(bool given) {
    fullscreenHooks().given = given;
}

void Device::setHeadless(bool headless) {
    gHeadless = headless;
}

// Either command-line option counts as a choice of window mode. The language is looked up only for
// the log and is not kept, so later callers read the environment again.
void startDevice(AppContext& app) {
    Device::setHeadless(app.backend.headless());
    Device::setWindowModeGiven(app.options.fullscreen || app.options.windowed);
    SystemLanguage l = Device::systemLanguage();
    Log::debug("system language: ", Device::languageName(l));
}

}  // namespace gunline
