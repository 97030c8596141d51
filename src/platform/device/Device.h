#pragma once
// Device: what the game asks of the machine — the system language, opening a web page, and
// the screen's resolution.

#include <functional>
#include <string>
#include <string_view>

namespace gunline {

/// The languages the game tells apart (the rating prompt has texts for them); Unknown for any
/// other. The two scripts of Chinese are told apart from Chinese given without a region.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown
};

struct ScreenSize {
    int width = 0, height = 0;
    bool operator==(const ScreenSize&) const = default;
};

class Device {
  public:
    /// From LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG, the first one set and not
    /// "C" or "POSIX".
    static SystemLanguage systemLanguage();
    /// A locale name ("pt_BR.UTF-8", "zh_TW", "de", "sr@latin") to its language.
    static SystemLanguage languageFromLocale(std::string_view locale);
    /// "Portuguese", "ChineseSimplified", ... (the enumerator's name).
    static const char* languageName(SystemLanguage language);

    /// Opens an http or https address in the player's browser (xdg-open, no shell). Other
    /// schemes and malformed addresses are refused and logged; false then. Headless runs open
    /// nothing and trace {"ev":"url_opened","url":...}.
    static bool openUrl(std::string_view url);
    /// True for an address openUrl would open.
    static bool isWebAddress(std::string_view url);

    /// The desktop's resolution (the display the game is on); 1280×720 when there is no display.
    static ScreenSize screenResolution();

    /// Full screen on or off. The window switches (SdlBackend installs how); with no window
    /// only the state is kept.
    static void setFullscreen(bool on);
    static bool fullscreen();
    static void setFullscreenHandler(std::function<void(bool)> switchTo,
                                     std::function<bool()> query);
    /// Whether the player's command line chose full screen or a window (which then beats the
    /// stored setting).
    static bool windowModeGiven();
    static void setWindowModeGiven(bool given);

    /// Set at start-up for --headless runs.
    static void setHeadless(bool headless);
};

}  // namespace gunline
