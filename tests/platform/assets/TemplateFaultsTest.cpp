// Templates that cannot be built: a number that does not fit, nesting without end, and a
// damaged template met during play. Each is one problem with the file and the place, and the
// game goes on without the object.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "scenarios/Scenario.h"

using namespace gunline;
namespace fs = std::filesystem;

namespace {

// Writes damaged templates into a temporary assets folder and checks that each is reported with
// file and place, and that the game is never handed one. Templates::read gives a template together
// with its problems, while Templates::get answers null for a broken one; the tests compare the
// two. The last test puts a damaged template into a copy of the real assets and plays a level with
// it. Root, log level and template cache are shared by the process, so TearDown resets them.
class TemplateFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = assetsRoot();
        fs::create_directories(dir_ / "templates");
        setAssetsRoot(dir_.string());
        Log::setConsoleLevel(LogLevel::Error);
    }
    void TearDown() override {
        Log::setConsoleLevel(LogLevel::Info);
        setAssetsRoot(saved_);
        Templates::clear();
        fs::remove_all(dir_);
    }
    // Binary mode writes the text byte for byte, so line and column numbers in messages match the
    // string in the test.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / "templates" / (name + ".json"), std::ios::binary) << text;
    }
    // Puts depth objects around an innermost empty one: nested(1) is {"name": "n", "children":
    // [{}]}, two objects deep.
    static std::string nested(int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += R"({"name": "n", "children": [)";
        s += "{}";
        for (int i = 0; i < depth; ++i) s += "]}";
        return s;
    }
    // One root with count empty children, so crowd(20001) holds 20002 objects, the number the
    // message reports.
    static std::string crowd(int count) {
        std::string s = R"({"children": [)";
        for (int i = 0; i < count; ++i) s += i ? ",{}" : "{}";
        return s + "]}";
    }
    fs::path dir_ = scenario::tempDir("template-faults");
    std::string saved_;
};

}  // namespace

TEST_F(TemplateFaults, EveryDamageIsOneProblemWithTheFileAndThePlace) {
    // The cases fail at different stages. 1e400 fits no double and already stops the parser, at
    // column 37, just past the number. 1e39 is a valid double but beyond the float range of about
    // 3.4e38, so the field refuses it. 2e6 is finite but outside the permitted size. A nesting of
    // 100 is reported against the limit of 64 levels.
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"Overflow", "{\"components\": [\n  {\"type\": \"Box\", \"HealthBox\": 1e400}]}",
         "templates/Overflow.json: line 2, column 37: at /components/0/HealthBox: number overflow"},
        {"Past Float", R"({"position": [1e39, 0]})",
         "templates/Past Float.json: /position: expected [x, y] or [x, y, z] of finite"},
        {"Far", R"({"components": [{"type": "BoxCollider", "size": [1, 2e6]}]})",
         "templates/Far.json: /components/0/size: expected [x, y] of finite numbers within"},
        {"Deep Json", nested(20000), "templates/Deep Json.json: at /children/0/children/0/"},
        {"Deep Objects", nested(100), "nested deeper than 64 levels"},
        {"Crowd", crowd(20001),
         "templates/Crowd.json: /: holds 20002 objects, more than the 20000 one entry may have"},
    };
    for (const Case& c : cases) write(c.name, c.text);
    for (const Case& c : cases) {
        // read hands out the template even when it is broken, so its problems can be listed.
        const Template* t = Templates::read(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        ASSERT_FALSE(t->problems().empty()) << c.name;
        EXPECT_NE(t->problems().front().find(c.expected), std::string::npos)
            << t->problems().front();
        EXPECT_EQ(Templates::get(c.name), nullptr)
            << c.name << ": the game gets no template it cannot build";
    }
}

TEST_F(TemplateFaults, AProblemIsReachedThroughTheTemplatesAFieldNames) {
    write("Bad Effect", R"({"components": [{"type": "Box", "HealthBox": "lots"}]})");
    write("Crate", R"({"components": [{"type": "Box", "effectBox": "Bad Effect"}]})");
    write("Plain", R"({"components": [{"type": "Box"}]})");
    // A template name in a field is not followed when the crate itself is read, so the crate can
    // be built.
    ASSERT_NE(Templates::get("Crate"), nullptr)
        << "naming a broken template is no problem of the crate's own";
    EXPECT_TRUE(Templates::problemsReachable({"Plain"}).empty());
    // Follows effectBox from Crate to Bad Effect and reports the problem under the file that holds
    // it, once.
    auto problems = Templates::problemsReachable({"Plain", "Crate"});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("templates/Bad Effect.json: /components/0/HealthBox: ", 0), 0u)
        << problems[0];
    // The path leads back to the existing Crate.json, so only a check of the name itself can
    // refuse it.
    EXPECT_FALSE(Templates::exists("../templates/Crate"))
        << "names stay inside the templates folder";
}

// A gunman's coin drop is damaged: the level is refused at its start, with the template's own
// message, instead of the game aborting when the first gunman dies.
TEST(TemplateFaultsRun, ALevelUsingABrokenTemplateDoesNotStart) {
    // The test damages a file, so it works on a full copy of the assets and leaves the source
    // folder untouched.
    const fs::path assets = fs::path(scenario::tempDir("broken-coin")) / "assets";
    fs::copy(GUNLINE_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    std::ofstream(assets / "templates" / "Coin 1.json", std::ios::trunc)
        << R"({"name": "Coin 1", "components": [{"type": "Coin", "value": 1e400}]})";
    // 3000 frames with the bot playing would be long enough to get into the level if it were
    // allowed to start.
    auto run = scenario::runGame({"--assets", assets.string(), "--level", "1", "--difficulty", "0",
                                  "--bot", "--frames", "3000"});
    EXPECT_EQ(run.exitCode, 1) << run.stderrText;
    EXPECT_NE(
        run.stderrText.find(
            "the level cannot start, a template it uses cannot be built: templates/Coin 1.json: "
            "line 1, column"),
        std::string::npos)
        << run.stderrText;
    // The event is absent from the run, so the refusal came before the player could act.
    EXPECT_FALSE(run.has("control_given"));
    fs::remove_all(assets.parent_path());
}
