/*
 * Finds the rating texts for a language and holds the chosen set. ForLanguage picks the resource
 * path, LoadFromResources reads it and fills gaps, and ChooseForSystemLanguage stores the result
 * in one function-local static that Current returns. A missing or damaged resource ends in the
 * English texts, not in an error for the caller.
 */
#include "offers/XMLRate.h"

#include <filesystem>
#include <system_error>

#include "data/GameSettings.h"
#include "data/RateTexts.h"
#include "offers/LanguageHelper.h"
#include "platform/assets/XmlStrings.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace gunline {

namespace {

constexpr const char* kDefaultPath = "RateGame/Languages/values/strings";

std::string fileOf(const std::string& path) {
    return path + ".xml";
}

const std::vector<std::string>& englishValues() {
    // Static, so that at() can return a reference into it that outlives the call.
    static const std::vector<std::string> values(RateTexts::English.begin(),
                                                 RateTexts::English.end());
    return values;
}

}  // namespace

XMLRate XMLRate::English() {
    XMLRate r;
    r.Values = englishValues();
    return r;
}

std::string XMLRate::PathFor(const std::string& code) {
    return "RateGame/Languages/values-" + code + "/strings";
}

bool XMLRate::ResourceExists(const std::string& path) {
    std::error_code ec;
    // With the error code, a failed lookup gives false instead of an exception.
    return std::filesystem::is_regular_file(assetPath(fileOf(path)), ec);
}

XMLRate XMLRate::LoadFromResources(const std::string& path) {
    if (!ResourceExists(path)) return English();
    XMLRate r;
    try {
        r.Values = XmlStrings::readFile(assetPath(fileOf(path)), fileOf(path));
    } catch (const ContentError& e) {
        Log::warn("rating texts: ", e.what(), "; using the English texts");
        return English();
    }
    // A short resource keeps its own entries and takes the rest from the English texts.
    for (size_t i = r.Values.size(); i < englishValues().size(); ++i)
        r.Values.push_back(englishValues()[i]);
    return r;
}

XMLRate XMLRate::ForLanguage(const std::string& code) {
    std::string path = PathFor(code);
    // If the default file is missing too, LoadFromResources falls back to English.
    if (!ResourceExists(path)) path = kDefaultPath;
    XMLRate r = LoadFromResources(path);
    // The requested code is kept even when the texts came from the default folder or the built-in
    // set.
    r.language = code;
    return r;
}

namespace {
XMLRate& current() {
    static XMLRate chosen;  // no texts until chosen
    return chosen;
}
}  // namespace

void XMLRate::ChooseForSystemLanguage() {
    // The language the player chose on the settings screen goes before the system's.
    std::string chosen = GameSettings::Language();
    current() = ForLanguage(
        !chosen.empty() ? chosen : LanguageHelper::Get2LetterISOCodeFromSystemLanguage());
}

const XMLRate& XMLRate::Current() {
    // Empty Values mean that nothing has been chosen yet; a choice leaves at least the English
    // entries, so later calls do not choose again.
    if (current().Values.empty()) ChooseForSystemLanguage();
    return current();
}

const std::string& XMLRate::at(size_t i) const {
    // An index past the English list as well makes vector::at throw std::out_of_range.
    return i < Values.size() ? Values[i] : englishValues().at(i);
}

}  // namespace gunline
