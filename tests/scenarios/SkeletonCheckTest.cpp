// --check-assets on skeletons: a content author sees every damaged skeleton and every missing
// skeleton name, each with its file and place, and the run fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;
namespace fs = std::filesystem;

namespace {

// Builds a small assets folder with one good skeleton, one damaged one and two templates, then
// runs the game's asset check on it and searches the error output. write creates the parent
// folders first, because an ofstream doesn't make them and would fail without a word.
void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

TEST(SkeletonCheck, ListsDamagedSkeletonsAndMissingNames) {
    const fs::path assets = tempDir("skeleton-check");
    fs::create_directories(assets / "skeletons");
    fs::copy_file(GUNLINE_TEST_FIXTURES "/skeletons/soldier.json",
                  assets / "skeletons/soldier.json", fs::copy_options::overwrite_existing);
    // The text "left" stands where a number belongs; the report must point to it as /bones/0/x,
    // the x of the first bone.
    write(assets / "skeletons/Broken.json", R"({"bones": [{"name": "root", "x": "left"}]})");
    write(
        assets / "templates/Gunner.json",
        R"({"name": "Gunner", "components": [{"type": "SkeletonAnimation", "skeletonName": "Nope"}]})");
    write(
        assets / "templates/Soldier.json",
        R"({"name": "Soldier", "components": [{"type": "SkeletonAnimation", "skeletonName": "soldier"}]})");

    GameRun run = runGame({"--check-assets", "--assets", assets.string()});
    // Both faults are looked for in this single run, so the check must not stop at the first.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.stderrText.find("skeletons/Broken.json: /bones/0/x: expected a number"),
              std::string::npos)
        << run.stderrText;
    EXPECT_NE(run.stderrText.find("Nope"), std::string::npos) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("soldier.json"), std::string::npos) << "the good skeleton passes";
}

}  // namespace
