// The rating prompt and the coin offer as a player meets them in the running game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

// Runs the whole game with command-line options and judges it by its exit code and the events it
// reports as JSON. One test wins a level under two locales and looks for the rating prompt's
// language, the other watches the coin offer in the menu. Scripted key presses reach the game as a
// file with one JSON object per line, closed before the path is returned.
std::string writeInput(const std::vector<std::string>& lines) {
    std::string path = tempDir("offers-input") + "/input";
    std::ofstream file(path);
    for (const std::string& line : lines) file << line << "\n";
    return path;
}

struct Locale {
    explicit Locale(const char* lang) {
        // LANGUAGE and LC_MESSAGES are cleared so that LC_ALL alone decides the language the game
        // sees.
        unsetenv("LANGUAGE");
        unsetenv("LC_MESSAGES");
        setenv("LC_ALL", lang, 1);
    }
    ~Locale() { unsetenv("LC_ALL"); }
};

TEST(OffersRun, TheWinsRatingPromptSpeaksTheDesktopsLanguage) {
    // Level 5 won on the exit map: the rating prompt comes with the completion popup.
    for (auto [locale, code] : {std::pair{"pt_BR.UTF-8", "pt"}, std::pair{"zh_CN.UTF-8", "en"}}) {
        // Has to be set before the run starts and stay in scope while it lasts, since the
        // destructor removes LC_ALL.
        Locale l(locale);
        GameRun run = runGame({"--level", "5", "--level-file",
                               std::string(GUNLINE_TEST_FIXTURES) + "/scenarios/exit.tmx",
                               "--difficulty", "0", "--input",
                               writeInput({R"({"t":7.0,"press":"right"})"}), "--frames", "800"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        // Without this flag a run that never shows the prompt would pass, because the loop would
        // have nothing to compare.
        bool shown = false;
        for (const json& e : run.events("popup_shown"))
            if (e.value("name", "") == "RatePopup") {
                shown = true;
                EXPECT_EQ(e.value("language", ""), code) << locale;
            }
        EXPECT_TRUE(shown) << locale;
    }
}

TEST(OffersRun, TheMenusOfferCountsFromFiveMinutes) {
    GameRun run = runGame({"--scene", "MainScene", "--seconds", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto offers = run.events("offer");
    // Exactly one event in three seconds shows that the state is reported when it is entered and
    // not again on each tick.
    ASSERT_EQ(offers.size(), 1u) << "counting, and nothing more in 3 s";
    EXPECT_EQ(offers[0].value("state", ""), "counting");
}

}  // namespace
