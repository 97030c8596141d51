// The rating prompt's texts: the language table, the resources and their fallbacks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "offers/LanguageHelper.h"
#include "offers/RateGamePopup.h"
#include "offers/XMLRate.h"
#include "platform/assets/XmlStrings.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/ui/Text.h"
#include "scenarios/Scenario.h"

using namespace gunline;
namespace fs = std::filesystem;

namespace {

// Follows the rating prompt's texts from the system language through a two-letter code and a
// resource path to the popup's five labels. The fixture points the global assets root at an empty
// temporary folder, where each test writes just the resources it needs. XMLRate tries the
// language's own resource, then the default one, and uses built-in English where neither helps.
// The last test reads the shipped resources directly instead.
class RateTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        // The old root has to be read before it is replaced, since it is global and TearDown hands
        // it back to the tests that follow.
        saved_ = assetsRoot();
        // Clears leftovers first: a strings.xml from an earlier test would be picked up where a
        // fallback is expected.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        setAssetsRoot(dir_.string());
    }
    void TearDown() override {
        setAssetsRoot(saved_);
        fs::remove_all(dir_);
    }
    void write(const std::string& folder, const std::string& text) {
        fs::path d = dir_ / "RateGame/Languages" / folder;
        fs::create_directories(d);
        // The temporary stream closes at the end of the statement, so the resource is complete
        // before anything reads it. Writing again to the same folder replaces the text.
        std::ofstream(d / "strings.xml", std::ios::binary) << text;
    }
    // All entries get the same name, so a reader can tell the texts apart only by their order.
    static std::string resource(std::initializer_list<const char*> entries) {
        std::string s = "<?xml version=\"1.0\"?>\n<resources>\n";
        for (const char* e : entries) s += std::string("  <string name=\"x\">") + e + "</string>\n";
        return s + "</resources>\n";
    }

    struct Shown {
        Text content, title, dislike, noThanks, rate;
        void fill(const XMLRate& r) {
            // The popup holds pointers to this struct's labels, in the order content, title,
            // dislike, no thanks, rate, and is only needed while it fills them.
            RateGamePopup{&content, &title, &dislike, &noThanks, &rate}.SetUp(r.Values);
        }
    };

    std::string saved_;
    fs::path dir_ = scenario::tempDir("rate-texts");
};

TEST(LanguageCodes, TableAndFallbacks) {
    // The codes are also parts of folder names ("pt" leads to values-pt), so changing one means
    // looking for another resource. Plain Chinese has its own code, while both of its written
    // variants go to English.
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Portuguese, "pt"},        {SystemLanguage::Hebrew, "iw"},
        {SystemLanguage::Belarusian, "by"},        {SystemLanguage::Indonesian, "in"},
        {SystemLanguage::Vietnamese, "vi"},        {SystemLanguage::Chinese, "zh"},
        {SystemLanguage::ChineseSimplified, "en"}, {SystemLanguage::ChineseTraditional, "en"},
        {SystemLanguage::Unknown, "en"},
    };
    for (const auto& [language, code] : cases)
        EXPECT_EQ(LanguageHelper::CodeFor(language), code) << Device::languageName(language);
    EXPECT_EQ(XMLRate::PathFor("pt"), "RateGame/Languages/values-pt/strings");
}

TEST(LanguageCodes, DesktopLanguageFromTheEnvironment) {
    // Saves a variable when built and puts it back when destroyed. It remembers whether the
    // variable was set at all, since an empty value is not the same as none.
    struct Env {
        const char* name;
        std::string old;
        bool had;
        explicit Env(const char* n) : name(n), had(std::getenv(n)) {
            // Copied at once, because the pointer from getenv may not survive the later setenv
            // calls.
            if (had) old = std::getenv(n);
        }
        ~Env() { had ? setenv(name, old.c_str(), 1) : unsetenv(name); }
    } language("LANGUAGE"), all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
    // These two would compete with LC_ALL and LANG, so the result would depend on the machine
    // running the test.
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), "pt") << "LC_ALL first";
    unsetenv("LC_ALL");
    EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), "de");
    setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), "en");
}

TEST_F(RateTexts, NoResourcesGiveTheEnglishTexts) {
    XMLRate r = XMLRate::ForLanguage("pt");
    Shown s;
    s.fill(r);
    EXPECT_EQ(s.title.text, "Rate me 5 stars");
    EXPECT_EQ(s.rate.text, "Rate me 5 stars");
    EXPECT_EQ(s.dislike.text, "Dislike it");
    EXPECT_EQ(s.noThanks.text, "No, thanks");
    // rfind with position 0 can match only at the start, so this tests the beginning of the text
    // without repeating all of it.
    EXPECT_EQ(s.content.text.rfind("I am a programmer working very hard", 0), 0u);
}

TEST_F(RateTexts, LanguageThenDefaultResource) {
    write("values", resource({"m", "Default", "d", "n", "r"}));
    // Only four texts, while the default has a fifth, "r". The rate button must take neither that
    // nor the English one.
    write("values-pt", resource({"Mensagem", "Avalie", "Não gostei", "Não, obrigado"}));
    Shown s;
    s.fill(XMLRate::ForLanguage("pt"));
    EXPECT_EQ(s.content.text, "Mensagem");
    EXPECT_EQ(s.title.text, "Avalie");
    EXPECT_EQ(s.dislike.text, "Não gostei");
    EXPECT_EQ(s.noThanks.text, "Não, obrigado");
    EXPECT_EQ(s.rate.text, "Avalie") << "the rate button shows the title";
    // There is no values-fr folder, so the default resource answers, and its index 1 is the title.
    EXPECT_EQ(XMLRate::ForLanguage("fr").at(1), "Default");
}

TEST_F(RateTexts, ShortResourceIsFilledFromEnglish) {
    // The other element must not take a place: the single string still lands at index 0, and
    // positions 1 to 4 are filled from English.
    write("values-de", "<resources><other>x</other><string>Nachricht</string></resources>");
    XMLRate r = XMLRate::ForLanguage("de");
    ASSERT_EQ(r.Values.size(), 5u);
    EXPECT_EQ(r.Values[0], "Nachricht");
    EXPECT_EQ(r.Values[1], "Rate me 5 stars");
    EXPECT_EQ(r.Values[3], "No, thanks");
}

TEST_F(RateTexts, DamagedResourceFallsBackToEnglishWithOneWarning) {
    Log::setConsoleLevel(LogLevel::Warning);  // other suites quieten stderr to errors
    // Three kinds of damage: a tag left open, a wrong root element and an empty file.
    for (const char* bad : {"<resources>\n<string>a</string>\n<string>b</resources>",
                            "<strings><string>a</string></strings>", ""}) {
        write("values-ru", bad);
        ::testing::internal::CaptureStderr();
        XMLRate r = XMLRate::ForLanguage("ru");
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.at(1), "Rate me 5 stars") << bad;
        EXPECT_NE(log.find("RateGame/Languages/values-ru/strings.xml:"), std::string::npos) << log;
        // The first newline being the last character means a single line. It relies on the check
        // before it, since for an empty log both sides would be npos.
        EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line: " << log;
    }
    // The reader itself throws; turning that into a warning and English texts is the work of
    // XMLRate.
    EXPECT_THROW(XmlStrings::readString("<resources><string>a</resources>", "f.xml"), ContentError);
}

TEST(ShippedRateTexts, EveryLanguageHasItsFiveTexts) {
    for (const char* folder :
         {"values", "values-pt", "values-es", "values-fr", "values-de", "values-ru", "values-vi"}) {
        std::string file = std::string("RateGame/Languages/") + folder + "/strings.xml";
        // Read by full path and without XMLRate, so a short or broken resource fails here instead
        // of being filled up with English.
        auto v = XmlStrings::readFile(std::string(GUNLINE_SOURCE_ASSETS) + "/" + file, file);
        EXPECT_EQ(v.size(), 5u) << file;
        for (const std::string& s : v) EXPECT_FALSE(s.empty()) << file;
    }
}

}  // namespace
