#include "platform/assets/ImageData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstring>
#include <filesystem>
#include <memory>

namespace gunline {

ImageData::ImageData(int width, int height, std::vector<Rgba8> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    assert(pixels_.size() == static_cast<size_t>(width) * static_cast<size_t>(height));
}

ImageData ImageData::load(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw ImageError(path + ": no such image file");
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
    const auto* base = static_cast<const uint8_t*>(rgba->pixels);
    // Files store the top row first; the bottom row becomes row 0.
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels[static_cast<size_t>(h - 1 - row) * w],
                    base + static_cast<size_t>(row) * rgba->pitch, static_cast<size_t>(w) * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return ImageData(w, h, std::move(pixels));
}

}  // namespace gunline
