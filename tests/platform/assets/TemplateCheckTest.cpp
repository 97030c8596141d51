// build/gunline --check-assets: every problem of every template and scene on stderr, exit 1
// if there is any; the game's own assets pass.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// Runs the game's asset check as a separate program and keeps its exit code and both output
// streams in a CheckRun. One test checks the game's real assets, the other a small folder with
// known damage. The damaged folder is written in full before the program starts and removed before
// the results are compared.
struct CheckRun {
    int exitCode;
    std::string out, err;
};

CheckRun checkAssets(const std::string& assets) {
    fs::path dir = fs::temp_directory_path() / ("gunline-check-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The single quotes keep paths with spaces in one piece for the shell.
    std::string cmd = "'"s + GUNLINE_BINARY + "' --check-assets --assets '" + assets + "' >'" +
                      (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    int status = std::system(cmd.c_str());
    auto slurp = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // A program ended by a signal has no exit code and is given -1, which neither test accepts.
    // Both files are read here, before their folder is removed.
    CheckRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out"),
               slurp(dir / "err")};
    fs::remove_all(dir);
    return r;
}

TEST(TemplateCheck, TheGamesOwnAssetsHaveNoProblems) {
    CheckRun r = checkAssets(GUNLINE_SOURCE_ASSETS);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("no problems"), std::string::npos) << r.out;
}

TEST(TemplateCheck, ListsEveryProblemWithFileAndPlaceAndFails) {
    fs::path root =
        fs::temp_directory_path() / ("gunline-check-assets-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "templates");
    fs::create_directories(root / "scenes");
    std::ofstream(root / "templates/Crate.json")
        << R"({"layer": "Lava", "components": [{"type": "Nope"}]})";
    std::ofstream(root / "templates/Fine.json") << R"({"tag": "Box"})";
    const char* scenes[] = {"HomeScene", "MainScene", "GamePlay", "LoadingScene"};
    // The names take the build indexes 0 to 3 in order, which leaves index 4 without a scene.
    for (int i = 0; i < 4; ++i)
        std::ofstream(root / "scenes" / (scenes[i] + ".json"s))
            << R"({"name": ")" << scenes[i] << R"(", "index": )" << i
            << R"(, "objects": [{"template": "Fine"}]})";
    // Opening the file again replaces the valid GamePlay scene; its index stays 2, so only the
    // wrong "active" value is new.
    std::ofstream(root / "scenes/GamePlay.json")
        << R"({"name": "GamePlay", "index": 2, "objects": [{"active": 1}]})";

    CheckRun r = checkAssets(root.string());
    fs::remove_all(root);
    EXPECT_EQ(r.exitCode, 1);
    // The total of 4 is the unknown layer, the unknown component type, the number given for
    // "active" and the missing index 4. Crate.json contributes two, so the check goes on after a
    // file's first problem.
    for (const char* line :
         {"templates/Crate.json: /layer: unknown layer \"Lava\"",
          "templates/Crate.json: /components/0/type: unknown component type \"Nope\"",
          "scenes/GamePlay.json: /objects/0/active: expected true or false",
          "scenes: no scene has build index 4", "2 templates, 4 scenes", "4 problems"})
        EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
}

}  // namespace
