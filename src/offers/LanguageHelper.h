#pragma once
// LanguageHelper: the system language as the two-letter code that names its rating texts.

#include <string>

#include "platform/device/Device.h"

namespace gunline {

class LanguageHelper {
  public:
    LanguageHelper() = delete;

    /// The lower-case code of a language ("pt" for Portuguese); "en" for any language without
    /// a code of its own (both scripts of Chinese, Unknown included).
    static std::string CodeFor(SystemLanguage language);
    /// CodeFor(the desktop's language, from the environment).
    static std::string Get2LetterISOCodeFromSystemLanguage();
};

}  // namespace gunline
