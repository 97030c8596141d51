// The command line: numbers are read whole and range-checked before they are narrowed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Options.h"

using namespace gunline;

namespace {

// The first argument stands for the program name. The pointers refer to the strings in args, which
// is a parameter and so lives until the call returns.
std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
    std::vector<const char*> argv = {"gunline"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace

// Several inputs are chosen to turn into valid values if they were cut to fewer bits first:
// 4294967298 is 2^32 + 2 and would become level 2, 4294967296 would become difficulty 0, and the
// screenshot frame 2^64 + 1 would become 1.
TEST(Options, NumbersOutsideTheirRangeAreRefusedWithTheRange) {
    struct Case {
        // An option and its value may be two arguments or one joined by "=", so a row can hold one
        // or two strings.
        std::vector<std::string> args;
        const char* expected;  ///< in the error; empty: accepted
    } cases[] = {
        {{"--level", "4294967298"},
         "bad value for --level: \"4294967298\" (expected a level number from 1 to 45)"},
        {{"--level", "0"}, "a level number from 1 to 45"},
        {{"--level", "45"}, ""},
        {{"--level=46"}, "a level number from 1 to 45"},
        {{"--hero", "99"}, "bad value for --hero: \"99\" (expected a hero number from 0 to 5)"},
        {{"--hero", "-1"}, "a hero number from 0 to 5"},
        {{"--hero", "5"}, ""},
        {{"--difficulty", "4294967296"}, "0 (Easy), 1 (Normal) or 2 (Hard)"},
        {{"--frames", "99999999999999999999"}, "a frame count from 0 to"},
        {{"--frames", "-2"}, "a frame count from 0 to"},
        {{"--seconds", "nan"}, "a number of seconds from 0 to 1e9"},
        {{"--seconds", "1e300"}, "a number of seconds from 0 to 1e9"},
        {{"--seed", "4294967296"}, "a whole number from 0 to 4294967295"},
        {{"--seed", "4294967295"}, ""},
        {{"--screenshot", "a.png@18446744073709551617"}, "FILE@FRAME with a frame from 0 to"},
        {{"--level", "3x"}, "bad value for --level: \"3x\""},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = parse(c.args, error);
        std::string shown = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        if (*c.expected == '\0') {
            EXPECT_TRUE(o.has_value()) << shown << ": " << error;
        } else {
            EXPECT_FALSE(o.has_value()) << shown;
            // The text may stand anywhere in the message, so most rows give only the part that
            // names the range.
            EXPECT_NE(error.find(c.expected), std::string::npos) << shown << ": " << error;
        }
    }
    std::string error;
    // The upper limits are accepted together and must arrive unchanged. The seed is dereferenced
    // once more because it is optional within the options.
    auto o = parse({"--level", "45", "--hero", "5", "--seed", "4294967295"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->level, 45);
    EXPECT_EQ(o->hero, 5);
    EXPECT_EQ(*o->seed, 4294967295u);
}
