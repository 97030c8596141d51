// Reading content files: bounded regular files, UTF-8, and JSON whose failures say where.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/ContentFile.h"
#include "scenarios/Scenario.h"

using namespace gunline;
namespace fs = std::filesystem;

// Checks how content gets in: reading a bounded file, finding the first bad UTF-8 byte and parsing
// JSON. The tests run tables of inputs; in the two that expect a ContentError, an input that is
// accepted is recorded as a failure and the remaining cases still run. The files live in a
// temporary directory that the reading test removes at its end.
TEST(ContentFile, OnlyBoundedRegularFilesAreRead) {
    const fs::path dir = scenario::tempDir("content-file");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // it is read.
    std::ofstream(dir / "small.json") << "{}";
    std::ofstream(dir / "big.json") << std::string(2000, ' ');
    EXPECT_EQ(readContentFile((dir / "small.json").string(), "small.json"), "{}");
    // /dev/zero never ends, so it has to be refused by its kind and not after reading up to the
    // limit.
    struct Case {
        std::string path;
        const char* expected;
    } cases[] = {
        {"/dev/zero", "zero: not a regular file"},
        {dir.string(), "not a regular file"},
        {(dir / "absent.json").string(), "absent.json: no such file"},
        {(dir / "big.json").string(),
         "big.json: is 2000 bytes, more than the 1000 a content file may have"},
    };
    for (const Case& c : cases) {
        try {
            // The limit of 1000 is passed here; the read of small.json above uses the default. The
            // second argument is the name that messages show.
            readContentFile(c.path, fs::path(c.path).filename().string(), 1000);
            ADD_FAILURE() << c.path << " was read";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

TEST(ContentFile, Utf8IsCheckedWhole) {
    struct Case {
        std::string text;
        // Offset of the first byte of the bad sequence, not of the byte where it breaks: "ok" and
        // a cut-off character give 2. npos means the text is valid.
        size_t firstBad;
    } cases[] = {
        {"plain", std::string::npos},
        {"Zw\xc3\xb6lf \xe2\x82\xac \xf0\x9f\x99\x82", std::string::npos},
        {"ab\xff", 2},
        {"\xc0\xaf", 0},          // an overlong '/'
        {"x\xed\xa0\x80", 1},     // a surrogate
        {"\xf4\x90\x80\x80", 0},  // past U+10FFFF
        {"ok\xe2\x82", 2},        // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(firstInvalidUtf8(c.text), c.firstBad) << c.text;
}

TEST(ContentFile, EveryJsonFailureNamesTheFileTheLineAndThePath) {
    // The reported column counts from 1 and lies one past the last character read: in the second
    // line " 1e400]}}" the number fills columns 2 to 6, so the error says 7.
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {"{\"a\": {\"b\": [1,\n 1e400]}}",
         "f.json: line 2, column 7: at /a/b/1: number overflow parsing '1e400'"},
        {"{\"a\": [1, }", "f.json: line 1, column 12: at /a/1: not valid JSON (syntax error"},
        {"{\"name\": \"\xff\"}",
         "f.json: line 1, column 12: at /name: not valid JSON (syntax error while parsing value - "
         "invalid string: "
         "ill-formed UTF-8 byte; last read: '\"?')"},
        {std::string(20000, '[') + std::string(20000, ']'), "f.json: at /0/0/0/"},
    };
    for (const Case& c : cases) {
        try {
            parseJson(c.text, "f.json");
            ADD_FAILURE() << c.expected << ": parsed";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
    EXPECT_EQ(parseJson(R"({"a": [1, {"b": true}]})", "f.json")["a"][1]["b"], true);
}
