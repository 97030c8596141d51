// Reading images pixel by pixel, bottom row first.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/assets/ImageData.h"

using namespace gunline;

namespace {

// Checks the image loader against small files on disk: pixel values and their coordinates, the
// messages for files that cannot be loaded, and a save followed by a load. errorOf turns a thrown
// ImageError into text, so each failure case is one string comparison. The damaged files are
// derived from the bytes of corners.png and written to the test temp folder.
const std::string kImages = std::string(GUNLINE_TEST_FIXTURES) + "/images";

// Gives back "no error" when loading succeeds, so a file accepted by mistake fails the comparison
// with a readable value. Exceptions of other types pass through to the test.
std::string errorOf(const std::string& path) {
    try {
        ImageData::load(path);
    } catch (const ImageError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(ImageData, PixelsCountFromTheBottomLeftCorner) {
    // corners.png is 3 × 2: its file's first (top) row is red, green, blue; the bottom row
    // white, transparent, and a half-transparent dark blue.
    ImageData img = ImageData::load(kImages + "/corners.png");
    ASSERT_EQ(img.width(), 3);
    ASSERT_EQ(img.height(), 2);
    EXPECT_EQ(img.rgba(0, 0), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(img.rgba(1, 0), (Rgba8{0, 0, 0, 0}));
    EXPECT_EQ(img.rgba(2, 0), (Rgba8{10, 20, 30, 128}));
    EXPECT_EQ(img.rgba(0, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(img.rgba(2, 1), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(img.pixel(1, 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(img.pixel(2, 0), (Color{10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 128 / 255.0f}));
    EXPECT_EQ(img.rgba(3, 0), Rgba8{});  // outside: empty
    EXPECT_EQ(img.rgba(0, -1), Rgba8{});
}

TEST(ImageData, MissingAndDamagedFilesAreNamed) {
    EXPECT_EQ(errorOf(kImages + "/absent.png"), kImages + "/absent.png: no such image file");

    std::ifstream in(kImages + "/corners.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string cut = testing::TempDir() + "/cut.png";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    // rfind with position 0 can match only at the start, which makes this a prefix test; the
    // wording after the prefix stays free.
    EXPECT_EQ(errorOf(cut).rfind(cut + ": not a readable image", 0), 0u) << errorOf(cut);

    std::string text = testing::TempDir() + "/text.png";
    std::ofstream(text) << "not an image";
    EXPECT_EQ(errorOf(text).rfind(text + ": not a readable image", 0), 0u) << errorOf(text);

    // A header that asks for 100000 × 100000 pixels is refused before anything is decoded.
    std::string huge =
        bytes.substr(0, 16) + std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8) + bytes.substr(24);
    // Bytes 16 to 23 of a PNG hold width and height, big-endian: 00 01 86 a0 is 100000. The
    // explicit length 8 keeps the zero bytes, which would otherwise end the literal.
    std::string bomb = testing::TempDir() + "/bomb.png";
    std::ofstream(bomb, std::ios::binary) << huge;
    EXPECT_EQ(errorOf(bomb),
              bomb + ": 100000 × 100000 pixels, more than the 16384 a side may have");
    EXPECT_EQ(errorOf("/dev/zero"), "/dev/zero: no such image file");
}

TEST(ImageData, SavedPixelsReadBackTheSame) {
    // Bottom row first, so (2, 1) is entry 1 * 3 + 2 = 5. Low alphas such as {9, 8, 7, 6} would
    // lose their colour if it were multiplied by alpha on the way.
    const std::vector<Rgba8> pixels = {{1, 2, 3, 255},   {0, 0, 0, 0},     {9, 8, 7, 6},
                                       {255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 1}};
    const std::string path = testing::TempDir() + "/saved.png";
    ImageData(3, 2, pixels).save(path);
    ImageData back = ImageData::load(path);
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(back.rgba(x, y), pixels[y * 3 + x]) << x << "," << y;
}
