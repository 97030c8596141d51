#pragma once
// RateGamePopup: the texts of a rating prompt, filled from a language's texts. The rate
// button shows the title; the rate label of the texts is not shown.

#include <string>
#include <vector>

namespace gunline {

class Text;

struct RateGamePopup {
    Text* content = nullptr;
    Text* txtTitle = nullptr;
    Text* txtDislikeButton = nullptr;
    Text* txtNoThanksButton = nullptr;
    Text* txtRateFiveStarButton = nullptr;

    /// Fills the texts from `languages` (XMLRate::Values); entries it lacks are the English
    /// ones.
    void SetUp(const std::vector<std::string>& languages) const;
};

}  // namespace gunline
