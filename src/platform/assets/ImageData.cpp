/*
 * Moves images between files and an in-memory pixel array whose row 0 is the bottom row. Loading
 * checks the file's size and PNG header first, then decodes, converts to RGBA and flips the rows;
 * saving flips them back, so a saved image loads the same way up. Failures on either path are
 * thrown as ImageError with the path in front.
 */
#include "platform/assets/ImageData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace gunline {

// One pixel per cell is required: rgba() checks coordinates against width and height only, then
// indexes the vector.
ImageData::ImageData(int width, int height, std::vector<Rgba8> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    assert(pixels_.size() == static_cast<size_t>(width) * static_cast<size_t>(height));
}

namespace {

/// Far beyond any sprite sheet or tileset of the game; a few bytes of PNG could otherwise ask
/// for gigabytes once decoded.
constexpr uintmax_t kMaxImageFileBytes = uintmax_t(64) << 20;
// At this limit on both sides the pixels still take 16384 × 16384 × 4 bytes, which is 1 GiB.
constexpr uint32_t kMaxImageSide = 16384;

void checkImageSize(const std::string& path) {
    std::error_code ec;
    // When the size cannot be read, file_size returns the largest uintmax_t, so such a file is
    // refused here as well.
    if (std::filesystem::file_size(path, ec) > kMaxImageFileBytes)
        throw ImageError(path + ": larger than the " + std::to_string(kMaxImageFileBytes >> 20) +
                         " MiB an image may have");
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (in.gcount() < 24 || std::memcmp(head, kPng, 8) != 0) return;  // the decoder judges the rest
    // PNG stores numbers with the high byte first; the width starts at byte 16 and the height at
    // byte 20. Bytes 00 00 40 00 give 16384, which passes, and 00 00 40 01 give 16385, which is
    // refused.
    auto be32 = [&](int at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 |
               uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    if (be32(16) > kMaxImageSide || be32(20) > kMaxImageSide)
        throw ImageError(path + ": " + std::to_string(be32(16)) + " × " + std::to_string(be32(20)) +
                         " pixels, more than the " + std::to_string(kMaxImageSide) +
                         " a side may have");
}

}  // namespace

ImageData ImageData::load(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw ImageError(path + ": no such image file");
    // Has to run before IMG_Load, which allocates memory for the decoded pixels.
    checkImageSize(path);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()),
                                                                    SDL_FreeSurface);
    if (!loaded) throw ImageError(path + ": not a readable image (" + IMG_GetError() + ")");
    // RGBA32 is R, G, B, A in memory order whatever the machine's byte order.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw ImageError(path + ": cannot convert to RGBA (" + SDL_GetError() + ")");
    const int w = rgba->w, h = rgba->h;
    std::vector<Rgba8> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    // Read after the lock, as SDL only guarantees the pixel pointer of such a surface while it is
    // locked. Rows are copied one by one because pitch may exceed w * 4. With h = 3, file row 0
    // lands at pixel index 2 * w and file row 2 at index 0.
    const auto* base = static_cast<const uint8_t*>(rgba->pixels);
    // Files store the top row first; the bottom row becomes row 0.
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels[static_cast<size_t>(h - 1 - row) * w],
                    base + static_cast<size_t>(row) * rgba->pitch, static_cast<size_t>(w) * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return ImageData(w, h, std::move(pixels));
}

void ImageData::save(const std::string& path) const {
    // Covers a default-constructed ImageData, which has no pixels to point at.
    if (empty()) throw ImageError(path + ": an empty image cannot be written");
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!s) throw ImageError(path + ": cannot make a surface (" + SDL_GetError() + ")");
    if (SDL_MUSTLOCK(s.get())) SDL_LockSurface(s.get());
    auto* base = static_cast<uint8_t*>(s->pixels);
    for (int row = 0; row < height_; ++row)  // the bottom row goes last in the file
        std::memcpy(base + static_cast<size_t>(row) * s->pitch,
                    &pixels_[static_cast<size_t>(height_ - 1 - row) * width_],
                    static_cast<size_t>(width_) * 4);
    if (SDL_MUSTLOCK(s.get())) SDL_UnlockSurface(s.get());
    if (IMG_SavePNG(s.get(), path.c_str()) != 0)
        throw ImageError(path + ": cannot write (" + IMG_GetError() + ")");
}

}  // namespace gunline
