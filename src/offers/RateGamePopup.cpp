/*
 * Fills a prompt's labels, taking each text from the given list or, past its end, from the
 * built-in English.
 */
#include "offers/RateGamePopup.h"

#include "data/RateTexts.h"
#include "platform/ui/Text.h"

namespace gunline {

void RateGamePopup::SetUp(const std::vector<std::string>& languages) const {
    auto entry = [&](RateTexts::Entry e) {
        // The entry's value is its index, so a list of two texts supplies entries 0 and 1.
        size_t i = size_t(e);
        return i < languages.size() ? languages[i] : std::string(RateTexts::English[i]);
    };
    // Null labels are skipped.
    auto set = [](Text* t, std::string s) {
        if (t) t->text = std::move(s);
    };
    set(content, entry(RateTexts::Message));
    set(txtTitle, entry(RateTexts::Title));
    set(txtDislikeButton, entry(RateTexts::Dislike));
    set(txtNoThanksButton, entry(RateTexts::NoThanks));
    set(txtRateFiveStarButton, entry(RateTexts::Title));
}

}  // namespace gunline
