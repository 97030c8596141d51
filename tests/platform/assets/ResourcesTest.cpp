// Resources found by the name or path the game asks for, without an extension.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/Paths.h"

using namespace gunline;
namespace fs = std::filesystem;

namespace {

// Builds a small assets folder and asks Resources for files by name without extension. SetUp
// writes the files and then points the assets root at them; TearDown restores the root before
// deleting the folder. Each file contains its own relative path, so text that is read back proves
// which file was chosen.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = assetsRoot();
        // The process id keeps test programs that run at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("gunline-resources-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // Silver and Copper exist in two places each, so the cases below can show which one wins.
        for (const char* f :
             {"templates/Silver.json", "Silver.png", "Maps/Zone1/Levels/level1/platform.png",
              "RateGame/Languages/values-pt/strings.xml", "Maps/Zone1/Levels/level1/Copper.json",
              "templates/Copper.json", "templates/notes.txt"})
            write(f, std::string("content of ") + f);
        setAssetsRoot(root_.string());
    }
    void TearDown() override {
        setAssetsRoot(saved_);
        fs::remove_all(root_);
    }
    // Creates missing parent folders first, since opening a file for writing does not.
    void write(const std::string& relative, const std::string& text) {
        fs::path p = root_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::string at(const std::string& relative) { return (root_ / relative).string(); }
    std::string saved_;
    fs::path root_;
};

TEST_F(ResourcesTest, FindsWhatTheGameAsksForAndAnswersNoneForTheRest) {
    struct Case {
        const char* relative;
        std::initializer_list<std::string_view> extensions;
        const char* found;  // "" for none
    };
    // A plain name is looked for in templates as well as at the root: Silver gives
    // templates/Silver.json, but with .png alone it gives Silver.png. A name with folders stays in
    // its folder, so Copper under level1 is not answered from templates. Extensions are
    // alternatives, and a folder such as level1 is no match for a file.
    const Case cases[] = {
        {"Maps/Zone1/Levels/level1/platform", {".png"}, "Maps/Zone1/Levels/level1/platform.png"},
        {"RateGame/Languages/values-pt/strings",
         {".json", ".xml"},
         "RateGame/Languages/values-pt/strings.xml"},
        {"Silver", {".json", ".png"}, "templates/Silver.json"},
        {"Silver", {".png"}, "Silver.png"},
        {"Maps/Zone1/Levels/level1/Copper", {".json"}, "Maps/Zone1/Levels/level1/Copper.json"},
        {"Gold", {".json", ".png"}, ""},
        {"Maps/Zone2/Levels/level1/platform", {".png"}, ""},
        {"RateGame/Languages/values-xx/strings", {".xml"}, ""},
        {"Maps/Zone1/Levels/level1", {".png"}, ""},
        {"", {".json"}, ""},
    };
    for (const Case& c : cases) {
        std::string expected = *c.found ? at(c.found) : "";
        EXPECT_EQ(Resources::find(c.relative, c.extensions), expected) << c.relative;
    }
}

TEST_F(ResourcesTest, ReadsTextAndListsAFolder) {
    EXPECT_EQ(Resources::readText("RateGame/Languages/values-pt/strings", {".xml"}),
              "content of RateGame/Languages/values-pt/strings.xml");
    // An absent file gives no value at all, which differs from a file with empty text.
    EXPECT_EQ(Resources::readText("RateGame/Languages/values-de/strings", {".xml"}), std::nullopt);
    // Names come back without extension and in alphabetical order, although Silver was written
    // first; notes.txt is left out by its extension.
    EXPECT_EQ(Resources::list("templates", ".json"),
              (std::vector<std::string>{"Copper", "Silver"}));
    EXPECT_TRUE(Resources::list("no-such-folder", ".json").empty());
}

}  // namespace
