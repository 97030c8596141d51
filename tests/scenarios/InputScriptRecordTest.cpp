// The real program with --input and --record: a recording of a scripted run replays to the
// same recording, and a bad script line stops the run with one error naming file and line.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class InputScriptRecord : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gunline_input_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    std::string file(const char* name) const { return (dir / name).string(); }
    void write(const char* name, const std::string& text) const { std::ofstream(file(name)) << text; }
    std::string read(const char* name) const {
        std::ifstream in(file(name));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    /// Runs the game headless; returns the exit code, stderr in `err`.
    int run(const std::string& args, std::string& err) const {
        std::string cmd = std::string(GUNLINE_BINARY) + " --headless " + args + " 2>" + file("stderr.txt");
        int status = std::system(cmd.c_str());
        err = read("stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path dir;
};

TEST_F(InputScriptRecord, RecordingOfAScriptedRunReplaysToItself) {
    write("script.jsonl",
          "{\"t\":0.25,\"axis\":1}\n"
          "{\"t\":0.5,\"press\":\"jump\"}\n"
          "{\"t\":0.6,\"release\":\"jump\"}\n"
          "{\"t\":0.75,\"key\":\"D\",\"down\":true}\n"
          "{\"t\":0.75,\"key\":\"D\",\"down\":false}\n"
          "{\"t\":1,\"click\":\"Canvas/PauseButton\"}\n"
          "{\"t\":1.2,\"axis\":0}\n");
    std::string err;
    ASSERT_EQ(run("--frames 90 --input " + file("script.jsonl") + " --record " + file("first.jsonl"), err), 0) << err;
    ASSERT_EQ(run("--frames 90 --input " + file("first.jsonl") + " --record " + file("second.jsonl"), err), 0) << err;
    std::string first = read("first.jsonl");
    EXPECT_EQ(first,
              "{\"t\":0.250000,\"axis\":1}\n"
              "{\"t\":0.500000,\"press\":\"jump\"}\n"
              "{\"t\":0.600000,\"release\":\"jump\"}\n"
              "{\"t\":0.750000,\"key\":\"D\",\"down\":true}\n"
              "{\"t\":0.750000,\"key\":\"D\",\"down\":false}\n"
              "{\"t\":1.000000,\"click\":\"Canvas/PauseButton\"}\n"
              "{\"t\":1.200000,\"axis\":0}\n");
    EXPECT_EQ(read("second.jsonl"), first);
}

TEST_F(InputScriptRecord, BadLineExitsWithTwoNamingFileAndLine) {
    write("bad.jsonl", "{\"t\":0.5,\"press\":\"jump\"}\n{\"t\":1,\"press\":\"fly\"}\n");
    std::string err;
    EXPECT_EQ(run("--frames 10 --input " + file("bad.jsonl"), err), 2);
    EXPECT_NE(err.find(file("bad.jsonl") + ":2: \"press\" must name a control"), std::string::npos) << err;
    EXPECT_EQ(run("--frames 10 --input " + file("missing.jsonl"), err), 2);
    EXPECT_NE(err.find("missing.jsonl"), std::string::npos) << err;
}

}  // namespace
