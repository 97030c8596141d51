#pragma once
// RateTexts: the rating prompt's built-in English texts, used when no language texts are found.

#include <array>
#include <string_view>

namespace gunline {

struct RateTexts {
    /// Entries in the order of a language's text record.
    enum Entry { Message, Title, Dislike, NoThanks, RateFiveStar, Count };

    static constexpr std::array<std::string_view, Count> English = {
        "I am a programmer working very hard to give you the best free application. Your 5-star "
        "review is worth more than all money. Please write a nice review in Google Play to "
        "encourage me to improve the app in next versions",
        "Rate me 5 stars",
        "Dislike it",
        "No, thanks",
        "Rate me 5 stars",
    };
};

}  // namespace gunline
