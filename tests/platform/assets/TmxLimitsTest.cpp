// Damaged and hostile Tiled maps: every one is refused with the file and the line, before a
// number can divide by zero, read outside an image, reach the physics or exhaust memory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/TmxReader.h"
#include "platform/core/Paths.h"
#include "scenarios/Scenario.h"

using namespace gunline;
namespace fs = std::filesystem;

namespace {

std::string mapWith(const std::string& body, const std::string& size = R"(width="2" height="1")") {
    return R"(<?xml version="1.0"?>
<map version="1.10" orientation="orthogonal" )" +
           size + R"( tilewidth="16" tileheight="16">
)" + body + "\n</map>\n";
}

// By default the image holds 4 × 4 tiles of 16 px, which is why 9 columns, 144 px, cannot fit in
// its 64. The second argument replaces all the content, so a case can put a tile element there
// instead.
std::string tileset(
    const std::string& attrs,
    const std::string& image = R"(<image source="t.png" width="64" height="64"/>)") {
    return R"(<tileset firstgid="1" name="t" tilewidth="16" tileheight="16" )" + attrs + ">" +
           image + "</tileset>";
}

void write(const fs::path& p, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // reader opens it. Binary mode keeps the bytes as given.
    std::ofstream(p, std::ios::binary) << text;
}

struct BadMap {
    const char* what;
    std::string xml;
    const char* expected;
};

}  // namespace

TEST(TmxLimits, BadNumbersAreRefusedWithTheFileAndLine) {
    // Both cells are empty, so the layer is valid without a tileset and the case using it fails
    // for its own reason.
    const std::string layer =
        R"(<layer id="1" name="L" width="2" height="1"><data encoding="csv">0,0</data></layer>)";
    // 10001 empty objects, enough to pass the limit on objects in one map.
    std::string manyObjects = "<objectgroup>";
    for (int i = 0; i < 10001; ++i) manyObjects += "<object/>";
    manyObjects += "</objectgroup>";
    const BadMap cases[] = {
        {"negative spacing", mapWith(tileset(R"(spacing="-16")")),
         "attribute spacing should be from 0"},
        {"huge margin", mapWith(tileset(R"(margin="2000000000")")),
         "attribute margin should be from 0"},
        {"negative margin", mapWith(tileset(R"(margin="-8")")),
         "attribute margin should be from 0"},
        {"margin past the image", mapWith(tileset(R"(margin="40")")), "do not fit in the image"},
        {"columns past the image", mapWith(tileset(R"(columns="9")")), "9 columns do not fit"},
        {"tile count overflow", mapWith(tileset(R"(tilecount="2147483647")")),
         "a tileset has at most"},
        {"first gid overflow",
         mapWith(
             R"(<tileset firstgid="268435450" name="t" tilewidth="16" tileheight="16" tilecount="16"/>)"),
         "go past the largest gid"},
        {"huge tile id", mapWith(tileset("", R"(<tile id="2147483647"/>)")),
         "a tile needs an id from 0"},
        {"number past int", mapWith(tileset(R"(spacing="99999999999")")),
         "attribute spacing should be a whole number"},
        {"nan position", mapWith(R"(<objectgroup><object id="1" x="nan"/></objectgroup>)"),
         "should be a finite number"},
        {"infinite position", mapWith(R"(<objectgroup><object id="1" y="inf"/></objectgroup>)"),
         "should be a finite number"},
        {"position past float", mapWith(R"(<objectgroup><object id="1" x="1e39"/></objectgroup>)"),
         "should be a finite number"},
        {"position far away",
         mapWith(R"(<objectgroup><object id="1" width="1e30"/></objectgroup>)"),
         "attribute width should be a finite number within"},
        {"nan polygon",
         mapWith(
             R"(<objectgroup><object id="1"><polygon points="0,0 nan,1 2,2"/></object></objectgroup>)"),
         "points should be finite numbers"},
        {"huge layer",
         mapWith(
             R"(<layer id="1" name="L" width="100000" height="100000"><data encoding="csv">0</data></layer>)"),
         "more than the 4194304 a layer may have"},
        {"huge map", mapWith(layer, R"(width="65536" height="65536")"),
         "more than the 4194304 a map may have"},
        {"a million objects", mapWith(manyObjects), "objects a map may have"},
        {"not UTF-8",
         mapWith(layer + "\n<objectgroup><object id=\"1\" name=\"Gr\xff\xfe\"/></objectgroup>"),
         ":4: not valid UTF-8"},
        {"overlong UTF-8",
         mapWith("<objectgroup><object id=\"1\" name=\"\xc0\xaf\"/></objectgroup>"),
         "not valid UTF-8"},
    };
    for (const BadMap& c : cases) {
        try {
            // Only the text is parsed here; the path serves as the name that each message must
            // start with.
            TmxReader::readString(c.xml, "maps/bad.tmx");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const TmxError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.what << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("maps/bad.tmx", 0), 0u)
                << c.what << ": " << e.what();
        }
    }
}

TEST(TmxLimits, FilesAreReadOnlyFromTheAssetsAndTheMapsFolderAndOnlyIfRegular) {
    const fs::path dir = scenario::tempDir("tmx-paths");
    // Must come before the writes, since opening an output stream does not create folders.
    fs::create_directories(dir / "maps");
    write(dir / "outside.tsx",
          R"(<tileset name="o" tilewidth="16" tileheight="16" tilecount="1"/>)");
    write(dir / "maps" / "own.tsx",
          R"(<tileset name="o" tilewidth="16" tileheight="16" tilecount="1"/>)");
    // A template whose object has a gid but no tileset to give that gid a meaning.
    write(dir / "maps" / "gidless.tx",
          R"(<template><object name="Crate" gid="3" width="16" height="16"/></template>)");
    // This file is never created. Its path tells the reader which folder relative names start from
    // and what to call the map in messages.
    const std::string map = (dir / "maps" / "m.tmx").string();
    struct Case {
        const char* what;
        std::string body;
        // The text is matched as a part of the message, not as the whole.
        const char* expected;  ///< empty: reads
    } cases[] = {
        {"the map's own folder", R"(<tileset firstgid="1" source="own.tsx"/>)", ""},
        {"a folder above the map's", R"(<tileset firstgid="1" source="../outside.tsx"/>)",
         "is outside the assets folder and the map's own folder"},
        {"an absolute path", R"(<tileset firstgid="1" source="/etc/hostname"/>)",
         "is outside the assets folder"},
        {"an image outside",
         R"(<tileset firstgid="1" name="t" tilewidth="16" tileheight="16"><image source="/tmp/x.png"/></tileset>)",
         "the image /tmp/x.png is outside"},
        {"a device", R"(<tileset firstgid="1" source="null.tsx"/>)", "not a regular file"},
        {"a template's tile without a tileset",
         R"(<objectgroup><object id="1" template="gidless.tx" x="0" y="0"/></objectgroup>)",
         "names no tileset for it"},
    };
    // The link has an ordinary name in the map's own folder, so the check has to look at what it
    // leads to. Reading /dev/zero never reaches an end.
    fs::create_symlink("/dev/zero", dir / "maps" / "null.tsx");
    for (const Case& c : cases) {
        try {
            TmxReader::readString(mapWith(c.body), map);
            // Reached only when the read succeeded, which is right just for the case with no
            // expected text.
            EXPECT_STREQ(c.expected, "") << c.what << ": read";
        } catch (const TmxError& e) {
            // Needed beside the search below: an empty string is found in every message, so
            // without this line a refusal of the valid case would pass.
            EXPECT_NE(std::string(c.expected), "") << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.what << ": " << e.what();
            // Even when the trouble is in a tileset or a template, the message starts with the map
            // that asked for it.
            EXPECT_EQ(std::string(e.what()).rfind(map, 0), 0u) << c.what << ": " << e.what();
        }
    }
    // The map itself, named as a device, is refused before anything is read.
    try {
        TmxReader::readFile("/dev/zero");
        // Non-fatal, so the clean-up below still runs.
        ADD_FAILURE() << "read /dev/zero";
    } catch (const TmxError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "/dev/zero: cannot open the map file (not a regular file)");
    }
    // Removes the link itself and not the device it points to, as remove_all does not follow
    // symlinks.
    fs::remove_all(dir);
}
