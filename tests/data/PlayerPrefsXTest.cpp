// Booleans and arrays in the store: the exact stored text, round trips, and damaged blocks.

#include <cmath>
#include <functional>
#include <limits>

#include "data/PlayerPrefsX.h"
#include "data/StoreFixture.h"

using namespace gunline;

// Fixes the stored form of booleans and arrays, so that stores already written stay readable. An
// array becomes a block of bytes, a type tag followed by its elements, kept as Base64 text; a bool
// array also carries a count and packs its values as bits. A single boolean is a plain int
// instead. The tests go from exact text, through round trips, to blocks that don't fit the type
// asked for, which read as empty and log one error.
class PlayerPrefsXTest : public gunline::testing::StoreFixture {};

TEST_F(PlayerPrefsXTest, ArraysAreStoredAsTheBase64OfTheirBlocks) {
    // Blocks worked out by hand from the byte layout.
    PlayerPrefsX::SetBoolArray("b3", {true, false, true});  // 02 | 03 00 00 00 | 05
    // Bits fill each byte from the lowest up. Elements 0 and 7 give 81 and element 8 opens a
    // second byte with 01, so the block is 02 | 09 00 00 00 | 81 01.
    PlayerPrefsX::SetBoolArray("b9", {true, false, false, false, false, false, false, true, true});
    PlayerPrefsX::SetFloatArray("f0", {});      // 00
    PlayerPrefsX::SetFloatArray("f1", {1.0f});  // 00 | 00 00 80 3F
    PlayerPrefsX::SetIntArray("i0", {});        // 01
    PlayerPrefsX::SetIntArray("i2", {1, -1});   // 01 | 01 00 00 00 | FF FF FF FF
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"b3", "AgMAAAAF"}, Case{"b9", "AgkAAACBAQ=="}, Case{"f0", "AA=="},
                          Case{"f1", "AAAAgD8="}, Case{"i0", "AQ=="}, Case{"i2", "AQEAAAD/////"}}) {
        EXPECT_EQ(prefs->typeOf(c.key), PrefType::String) << c.key;
        EXPECT_EQ(prefs->getString(c.key), c.text) << c.key;
    }
    // One byte of tag, four of count and one of bits make 6 bytes, and Base64 turns every 3 bytes
    // into 4 characters.
    EXPECT_EQ(prefs->getString("b3").size(), 8u) << "a bool array of 3 is a 6-byte block";
}

TEST_F(PlayerPrefsXTest, ArraysReadBackAsWritten) {
    const std::vector<int> ints = {0, 1, -7, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()};
    const std::vector<float> floats = {0.1f, -0.0f, 3.5f, 1e-38f,
                                       std::numeric_limits<float>::infinity()};
    EXPECT_TRUE(PlayerPrefsX::SetIntArray("ints", ints));
    EXPECT_TRUE(PlayerPrefsX::SetFloatArray("floats", floats));
    EXPECT_EQ(PlayerPrefsX::GetIntArray("ints"), ints);
    auto back = PlayerPrefsX::GetFloatArray("floats");
    ASSERT_EQ(back.size(), floats.size());
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(back[i], floats[i]);
        // -0.0 == 0.0 is true, so only the sign bit shows that the minus survived.
        EXPECT_EQ(std::signbit(back[i]), std::signbit(floats[i]));
    }
    // Sizes on both sides of a byte's edge: 0, 1, 7, 8, 9 and 17 bools need 0, 1, 1, 1, 2 and 3
    // bytes of bits.
    for (size_t n : {0u, 1u, 7u, 8u, 9u, 17u}) {
        std::vector<bool> bools(n);
        // True at 1, 4, 7 and so on. A period of 3 doesn't line up with 8 bits, so neighbouring
        // bytes differ and a swapped byte or bit would show.
        for (size_t i = 0; i < n; ++i) bools[i] = (i * 5 + 1) % 3 == 0;
        PlayerPrefsX::SetBoolArray("bools", bools);
        EXPECT_EQ(PlayerPrefsX::GetBoolArray("bools"), bools) << n << " elements";
    }
    EXPECT_TRUE(PlayerPrefsX::GetIntArray("absent").empty());
}

TEST_F(PlayerPrefsXTest, DamagedBlocksReadEmptyWithOneLogLine) {
    // These two blocks are sound in themselves; they fail below only because they are read as
    // another type.
    PlayerPrefsX::SetIntArray("ints", {1, 2});
    PlayerPrefsX::SetBoolArray("bools", {true});
    // After the tag come 5 bytes, which is not a multiple of the 4 that an int takes.
    prefs->setString("long", "AQEAAAAA");   // int block with one byte too many: 01 01 00 00 00 00
    prefs->setString("short", "AgEAAA==");  // bool block of 4 bytes: no room for the count
    // Nine bools need two bytes of bits, so the count is checked against the bytes that are really
    // there.
    prefs->setString("count", "AgkAAAAB");  // bool block counting 9 with one byte of bits
    prefs->setString("text", "not base64!");
    prefs->setInt("number", 5);

    struct Case {
        const char* what;
        std::function<size_t()> read;
    };
    for (const Case& c : std::vector<Case>{
             {"an int block read as floats",
              [] { return PlayerPrefsX::GetFloatArray("ints").size(); }},
             {"a bool block read as ints",
              [] { return PlayerPrefsX::GetIntArray("bools").size(); }},
             {"an int block read as bools",
              [] { return PlayerPrefsX::GetBoolArray("ints").size(); }},
             {"a length that is not whole elements",
              [] { return PlayerPrefsX::GetIntArray("long").size(); }},
             {"a bool block below 5 bytes",
              [] { return PlayerPrefsX::GetBoolArray("short").size(); }},
             {"more bools than bits", [] { return PlayerPrefsX::GetBoolArray("count").size(); }},
             {"text that is not Base64", [] { return PlayerPrefsX::GetIntArray("text").size(); }},
             {"an int entry", [] { return PlayerPrefsX::GetIntArray("number").size(); }}}) {
        // Starts at a value no read should give, so the check for 0 can't pass unless the read ran
        // and returned.
        size_t size = 99;
        EXPECT_EQ(errorsLoggedBy([&] { size = c.read(); }), 1) << c.what;
        EXPECT_EQ(size, 0u) << c.what;
    }
    EXPECT_EQ(errorsLoggedBy([] { PlayerPrefsX::GetBoolArray("absent"); }), 0)
        << "an absent key is quiet";
}

TEST_F(PlayerPrefsXTest, BooleansAreIntsThatReadTrueOnlyWhenOne) {
    PlayerPrefsX::SetBool("on", true);
    PlayerPrefsX::SetBool("off", false);
    EXPECT_EQ(prefs->typeOf("on"), PrefType::Int);
    EXPECT_EQ(prefs->getInt("on"), 1);
    // The fallback of 9 proves that false is stored as a 0 and not left out.
    EXPECT_EQ(prefs->getInt("off", 9), 0);
    EXPECT_TRUE(PlayerPrefsX::GetBool("on"));
    EXPECT_FALSE(PlayerPrefsX::GetBool("off"));
    EXPECT_FALSE(PlayerPrefsX::GetBool("absent"));
    // The test is for exactly 1, not for non-zero, so 2 and -1 both read as false.
    for (int stored : {2, -1}) {
        prefs->setInt("odd", stored);
        EXPECT_FALSE(PlayerPrefsX::GetBool("odd")) << stored;
    }
    // Text reads as an int only where it is one exactly.
    prefs->setString("text", "1");
    EXPECT_TRUE(PlayerPrefsX::GetBool("text"));
    prefs->setString("words", "yes");
    // Text that isn't a number falls back as an absent key does, and so reads false.
    EXPECT_FALSE(PlayerPrefsX::GetBool("words"));
}
