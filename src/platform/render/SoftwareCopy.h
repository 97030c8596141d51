#pragma once
// Rectangle copies straight into a 32-bit picture in memory, for the offscreen (software) picture.
//
// They give the very pixels SDL's software renderer gives for SDL_RenderCopy/SDL_RenderCopyEx of
// an RGBA32 texture onto an ARGB8888 surface: the same texels picked when scaling, the same
// mirroring, and the same blending and modulation arithmetic, each case as SDL does it. What they
// leave out is SDL's cost: a scaled or tinted copy there goes through its generic per-pixel
// blitter, a flipped one through two scratch surfaces, and every change of a texture's tint,
// blend or scaling between two copies takes memory from the heap.

#include <cstdint>

namespace gunline::softcopy {

/// Texels as RGBA bytes in memory order (a little-endian word is 0xAABBGGRR), rows from the top.
struct Source {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  ///< texels from one row to the next
};

/// Pixels as 0xAARRGGBB words, rows from the top.
struct Target {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  ///< pixels from one row to the next
};

struct Copy {
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  ///< texels of the source
    int dstX = 0, dstY = 0, dstW = 0, dstH = 0;  ///< pixels of the target (may reach past it)
    bool flipX = false, flipY = false;
    bool blend = true;                  ///< false: texels written as they are
    uint8_t r = 255, g = 255, b = 255;  ///< colour modulation
    uint8_t a = 255;                    ///< alpha modulation
    /// Only the target pixels [clipX0, clipX1) × [clipY0, clipY1) are drawn (the rest is hidden
    /// by what is drawn later); the copy keeps its size and scale.
    int clipX0 = 0, clipY0 = 0, clipX1 = 1 << 30, clipY1 = 1 << 30;
};

/// Draws `c` into `target`, cut to the target's edges. Rectangles of no size draw nothing; the
/// source rectangle must lie inside the source.
void draw(const Target& target, const Source& source, const Copy& c);

}  // namespace gunline::softcopy
