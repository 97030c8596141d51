// The offscreen picture's own rectangle copies against SDL's software renderer: every kind of
// copy the renderer makes (blended or not, tinted, faded, scaled, mirrored, past the edges, of a
// whole texture or a region of an atlas) must give the same pixels SDL gives.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/render/SoftwareCopy.h"

using namespace gunline;

namespace {

// Draws each copy in a table twice over the same random background, once through SDL's software
// renderer and once through softcopy::draw, and compares the colours pixel by pixel. The table
// crosses eight source and target rectangles with flips, blending and colour mods. Both sides read
// the same texel array, and both targets are refilled before every case, so no case depends on the
// one before. A mismatch is reported with the case's description and its first differing pixel,
// and the loop goes on to the next case.
constexpr int kTexW = 40, kTexH = 30, kW = 96, kH = 72;

// One copy, in terms both sides can take: src is in texels and dst in target pixels, where dst may
// start below zero or run past the target. mod holds the colour multipliers in r, g, b and the
// fade in a; 255 leaves a channel unchanged.
struct Case {
    const char* name;
    SDL_Rect src;
    SDL_Rect dst;
    SDL_RendererFlip flip;
    bool blend;
    SDL_Color mod;
};

std::string describe(const Case& c) {
    // snprintf never writes past the buffer; a longer description would be cut off, not overflow.
    char s[200];
    std::snprintf(s, sizeof s,
                  "%s: src %d,%d %dx%d dst %d,%d %dx%d flip %d blend %d mod %d,%d,%d,%d", c.name,
                  c.src.x, c.src.y, c.src.w, c.src.h, c.dst.x, c.dst.y, c.dst.w, c.dst.h,
                  static_cast<int>(c.flip), c.blend, c.mod.r, c.mod.g, c.mod.b, c.mod.a);
    return s;
}

TEST(SoftwareCopy, GivesThePixelsOfSdlsSoftwareRenderer) {
    // The fixed seed gives the same texels and background in every run, so a reported pixel can be
    // reproduced.
    std::mt19937 random(7);
    std::vector<uint32_t> texels(kTexW * kTexH), background(kW * kH);
    for (uint32_t& t : texels) {
        t = random();
        // Fully transparent and fully opaque texels are cases of their own in SDL's blitters.
        int kind = static_cast<int>(random() % 4);
        // Only the top byte, the alpha, is cleared: 0x80123456 becomes 0x00123456. The colour
        // stays, so a copy that lets a transparent texel's colour through shows up as a
        // difference.
        if (kind == 0) t &= 0x00ffffffu;
        if (kind == 1) t |= 0xff000000u;
    }
    for (uint32_t& p : background) p = random() | 0xff000000u;
    // Copies without blending use the same colours with full alpha.
    std::vector<uint32_t> opaqueTexels = texels;
    for (uint32_t& t : opaqueTexels) t |= 0xff000000u;

    const SDL_Rect region{3, 2, 20, 16}, whole{0, 0, kTexW, kTexH};
    const SDL_Color plain{255, 255, 255, 255}, tint{255, 90, 40, 255}, fade{255, 255, 255, 128},
        both{120, 200, 255, 77};
    std::vector<Case> cases;
    // Four flips by four mods by eight rectangles give 128 blended cases. Without blending only
    // the two mods with alpha 255 remain, which adds 64.
    for (bool blend : {true, false})
        for (SDL_RendererFlip flip : {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL,
                                      static_cast<SDL_RendererFlip>(3)})
            for (SDL_Color mod : {plain, tint, fade, both}) {
                if (!blend && mod.a != 255) continue;  // an opaque copy is never faded
                cases.push_back(
                    {"atlas region at its size", region, {10, 9, 20, 16}, flip, blend, mod});
                cases.push_back(
                    {"whole texture at its size", whole, {30, 20, kTexW, kTexH}, flip, blend, mod});
                cases.push_back({"twice as large", region, {4, 6, 40, 32}, flip, blend, mod});
                cases.push_back({"an odd scale", region, {7, 3, 33, 21}, flip, blend, mod});
                cases.push_back({"smaller", whole, {50, 40, 27, 19}, flip, blend, mod});
                // Only the last 11 columns and 11 rows of the 20x16 target land inside, so the
                // clipped part must also be skipped in the source, from the opposite side when
                // flipped.
                cases.push_back(
                    {"past the left and top", region, {-9, -5, 20, 16}, flip, blend, mod});
                // The target ends at 111,83 on a 96x72 picture: 26 of 41 columns and 22 of 33 rows
                // are visible, and the scale must still come from the full size.
                cases.push_back({"scaled past the right and bottom",
                                 region,
                                 {70, 50, 41, 33},
                                 flip,
                                 blend,
                                 mod});
                cases.push_back(
                    {"scaled past every edge", region, {-20, -12, 140, 100}, flip, blend, mod});
            }

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    for (const Case& c : cases) {
        const std::vector<uint32_t>& pixels = c.blend ? texels : opaqueTexels;
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, kTexW, kTexH);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kTexW * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(texture, c.mod.a);
        SDL_LockSurface(surface);
        // Rows are copied one at a time because the surface's pitch may be larger than the 384
        // bytes of a row.
        for (int y = 0; y < kH; ++y)
            std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                        &background[static_cast<size_t>(y) * kW], kW * 4);
        SDL_UnlockSurface(surface);
        SDL_FRect dst{static_cast<float>(c.dst.x), static_cast<float>(c.dst.y),
                      static_cast<float>(c.dst.w), static_cast<float>(c.dst.h)};
        if (c.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer, texture, &c.src, &dst);
        else
            SDL_RenderCopyExF(renderer, texture, &c.src, &dst, 0, nullptr, c.flip);
        // SDL may queue draw calls; the flush makes sure the copy has reached the surface before
        // its pixels are read.
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);

        std::vector<uint32_t> ours = background;
        softcopy::Copy copy;
        copy.srcX = c.src.x, copy.srcY = c.src.y, copy.srcW = c.src.w, copy.srcH = c.src.h;
        copy.dstX = c.dst.x, copy.dstY = c.dst.y, copy.dstW = c.dst.w, copy.dstH = c.dst.h;
        copy.flipX = c.flip & SDL_FLIP_HORIZONTAL;
        copy.flipY = c.flip & SDL_FLIP_VERTICAL;
        copy.blend = c.blend;
        copy.r = c.mod.r, copy.g = c.mod.g, copy.b = c.mod.b, copy.a = c.mod.a;
        softcopy::draw({ours.data(), kW, kH, kW}, {pixels.data(), kTexW, kTexH, kTexW}, copy);

        int differing = 0, firstX = -1, firstY = -1;
        uint32_t theirs = 0, mine = 0;
        SDL_LockSurface(surface);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint32_t s = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch)[x];
                uint32_t o = ours[static_cast<size_t>(y) * kW + x];
                // Alpha is left out of the comparison; only the three colour channels have to
                // agree.
                if ((s & 0xffffffu) == (o & 0xffffffu)) continue;
                if (differing++ == 0) firstX = x, firstY = y, theirs = s, mine = o;
            }
        SDL_UnlockSurface(surface);
        EXPECT_EQ(differing, 0) << describe(c) << "; first at " << firstX << "," << firstY
                                << ": SDL " << std::hex << theirs << ", ours " << mine;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
