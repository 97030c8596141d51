#pragma once
// ImageData: a PNG read into RGBA pixels for code that looks at images pixel by pixel (the
// colour-coded level maps). Pixel (0, 0) is the BOTTOM-left corner, as in the world, so that
// pixel (x, y) lands on tile (x, y) without a flip at the caller.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace gunline {

/// One pixel as its four bytes, for exact comparisons of colours.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    /// Each channel over 255, so equal bytes always give equal colours.
    constexpr Color color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class ImageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ImageData {
  public:
    ImageData() = default;
    /// `pixels` row by row from the bottom row.
    ImageData(int width, int height, std::vector<Rgba8> pixels);

    /// Reads a PNG (or any format SDL_image knows). Throws ImageError naming the file.
    static ImageData load(const std::string& path);

    /// Writes the pixels as a PNG. Throws ImageError naming the file.
    void save(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    /// The pixel at (x, y) counted from the bottom-left; transparent black outside the image.
    Rgba8 rgba(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
        return pixels_[static_cast<size_t>(y) * width_ + x];
    }
    Color pixel(int x, int y) const { return rgba(x, y).color(); }

  private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace gunline
