#pragma once
// XMLRate: the rating prompt's texts in one language, from a string resource under
// "RateGame/Languages/values-<code>/strings.xml", or the default "values" folder, or the
// built-in English texts (data/RateTexts.h).

#include <string>
#include <vector>

namespace gunline {

class XMLRate {
  public:
    /// Message, title, dislike label, no-thanks label, rate label (RateTexts::Entry order).
    std::vector<std::string> Values;
    /// The code the texts were chosen for ("pt"); "en" for the built-in texts.
    std::string language = "en";

    /// The built-in English texts.
    static XMLRate English();
    /// "RateGame/Languages/values-" + code + "/strings".
    static std::string PathFor(const std::string& code);
    /// True when a resource exists at `path` (without its extension, below the assets).
    static bool ResourceExists(const std::string& path);
    /// The texts of the resource at `path`; the English texts when there is none. A resource
    /// that cannot be read (damaged XML, another root) logs one warning naming the file and
    /// gives the English texts; entries missing from a short resource are the English ones.
    static XMLRate LoadFromResources(const std::string& path);
    /// The texts for a language code: its own resource, else the default one, else English.
    static XMLRate ForLanguage(const std::string& code);

    /// The texts both rating prompts show: chosen for the player's language (the settings'
    /// choice, else the system's) when the menu starts or the setting changes
    /// (ChooseForSystemLanguage), or on first use if the game started elsewhere.
    static const XMLRate& Current();
    static void ChooseForSystemLanguage();

    /// Entry `i`, the English one where these texts have none.
    const std::string& at(size_t i) const;
};

}  // namespace gunline
