// The real program with --input and --record: a recording of a scripted run replays to the
// same recording, and a bad script line stops the run with one error naming file and line.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenarios/Scenario.h"

using namespace gunline;

namespace {

// Drives the game twice through files in a temporary directory: a hand-written script goes in, its
// recording goes back in as the next script, and the two recordings must match. A second test
// feeds a faulty script and a missing one, and reads the exit code and stderr. Files must be
// written before the run that reads them, and recordings are read after the run has returned.
class InputScriptRecord : public ::testing::Test {
  protected:
    std::string file(const char* name) const { return dir + "/" + name; }
    void write(const char* name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a run opens the file.
        std::ofstream(file(name)) << text;
    }
    std::string read(const char* name) const {
        std::ifstream in(file(name));
        std::stringstream s;
        // A file that can't be opened gives an empty string, not an error.
        s << in.rdbuf();
        return s.str();
    }
    /// Runs the game headless; returns the exit code, stderr in `err`.
    int run(const std::vector<std::string>& args, std::string& err) const {
        scenario::GameRun r = scenario::runGame(args);
        err = r.stderrText;
        return r.exitCode;
    }
    std::string dir = scenario::tempDir("input");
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
    ASSERT_EQ(
        run({"--frames", "90", "--input", file("script.jsonl"), "--record", file("first.jsonl")},
            err),
        0)
        << err;
    ASSERT_EQ(
        run({"--frames", "90", "--input", file("first.jsonl"), "--record", file("second.jsonl")},
            err),
        0)
        << err;
    std::string first = read("first.jsonl");
    // Comparing with literal text first matters: two missing recordings would both read as empty
    // and pass the last check. Times come back with six decimals, 0.25 as 0.250000, so the script
    // itself can't be the yardstick.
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
    EXPECT_EQ(run({"--frames", "10", "--input", file("bad.jsonl")}, err), 2);
    EXPECT_NE(err.find(file("bad.jsonl") + ":2: \"press\" must name a control"), std::string::npos)
        << err;
    EXPECT_EQ(run({"--frames", "10", "--input", file("missing.jsonl")}, err), 2);
    EXPECT_NE(err.find("missing.jsonl"), std::string::npos) << err;
}

}  // namespace
