/*
 * Turns a system language into its lower-case two-letter code by searching a fixed table.
 * Get2LetterISOCodeFromSystemLanguage asks the device for the language and passes it to CodeFor,
 * which holds both the table and the fallback.
 */
#include "offers/LanguageHelper.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace gunline {

std::string LanguageHelper::CodeFor(SystemLanguage language) {
    using L = SystemLanguage;
    // The codes as the store's resource folders spell them (some older forms: "iw", "in",
    // "by", "sh").
    static constexpr std::pair<L, const char*> kCodes[] = {
        {L::Afrikaans, "AF"},  {L::Arabic, "AR"},        {L::Basque, "EU"},
        {L::Belarusian, "BY"}, {L::Bulgarian, "BG"},     {L::Catalan, "CA"},
        {L::Chinese, "ZH"},    {L::Czech, "CS"},         {L::Danish, "DA"},
        {L::Dutch, "NL"},      {L::English, "EN"},       {L::Estonian, "ET"},
        {L::Faroese, "FO"},    {L::Finnish, "FI"},       {L::French, "FR"},
        {L::German, "DE"},     {L::Greek, "EL"},         {L::Hebrew, "IW"},
        {L::Hungarian, "HU"},  {L::Icelandic, "IS"},     {L::Indonesian, "IN"},
        {L::Italian, "IT"},    {L::Japanese, "JA"},      {L::Korean, "KO"},
        {L::Latvian, "LV"},    {L::Lithuanian, "LT"},    {L::Norwegian, "NO"},
        {L::Polish, "PL"},     {L::Portuguese, "PT"},    {L::Romanian, "RO"},
        {L::Russian, "RU"},    {L::SerboCroatian, "SH"}, {L::Slovak, "SK"},
        {L::Slovenian, "SL"},  {L::Spanish, "ES"},       {L::Swedish, "SV"},
        {L::Thai, "TH"},       {L::Turkish, "TR"},       {L::Ukrainian, "UK"},
        {L::Vietnamese, "VI"},
    };
    // The fallback stands until an entry matches, so an unlisted language ends as "en".
    std::string code = "EN";
    for (const auto& [l, c] : kCodes)
        if (l == language) code = c;
    // The table is in capitals while callers get lower case: Portuguese is found as "PT" and
    // returned as "pt". The lambda takes an unsigned char because std::tolower is undefined for
    // negative values other than EOF.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char ch) { return char(std::tolower(ch)); });
    return code;
}

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    return CodeFor(Device::systemLanguage());
}

}  // namespace gunline
